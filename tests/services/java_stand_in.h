#pragma once
// A stand-in for the native plug-in: a Java class whose "getInstance" returns an object that
// records every call (method and arguments written as text, ints as "#n") and answers the typed
// queries from a table.
#include <map>
#include <string>
#include <vector>

#include "platform/android/android_java.h"
#include "platform/lang/boxed.h"

namespace ServicesTest {

class JavaStandIn {
public:
    JavaStandIn(std::string className, std::vector<std::string> methods) : className_(std::move(className)) {
        Engine::JavaClassDefinition def;
        def.Name = className_;
        def.StaticMethods["getInstance"] = [this](const Engine::JavaInstancePtr&, const Engine::JavaArgs&) {
            ++Instances;
            auto instance = std::make_shared<Engine::JavaInstance>();
            instance->ClassName = className_;
            return rttr::variant(instance);
        };
        for (const std::string& method : methods) {
            def.Methods[method] = [this, method](const Engine::JavaInstancePtr&, const Engine::JavaArgs& args) {
                std::string call = method + "(";
                for (size_t i = 0; i < args.size(); ++i) {
                    if (i) call += ", ";
                    call += args[i].is_type<int32_t>() ? "#" + std::to_string(args[i].get_value<int32_t>())
                                                       : Engine::Boxed::ToString(args[i]).ToUtf8();
                }
                Calls.push_back(call + ")");
                auto answer = Answers.find(method);
                return answer != Answers.end() ? answer->second : rttr::variant();
            };
        }
        Engine::JavaBridge::RegisterClass(std::move(def));
    }
    ~JavaStandIn() { Engine::JavaBridge::UnregisterClass(className_); }
    JavaStandIn(const JavaStandIn&) = delete;
    JavaStandIn& operator=(const JavaStandIn&) = delete;

    std::vector<std::string> Take() { return std::exchange(Calls, {}); }

    int Instances = 0;
    std::vector<std::string> Calls;
    std::map<std::string, rttr::variant> Answers;  // method → result

private:
    std::string className_;
};

}  // namespace ServicesTest
