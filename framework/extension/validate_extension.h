#pragma once
// Collects the messages of failed predicates on a value, in call order, duplicates kept.
#include <memory>
#include <utility>
#include <vector>

#include "framework/extension/detail/common.h"
#include "platform/lang/string.h"

namespace Veko::Extension::ValidateExtension {

template <typename T>
class ValidateResult {
public:
    explicit ValidateResult(T entity) : Entity(std::move(entity)) {}

    // A copy: later validations do not change it.
    std::vector<Engine::String> ErrorsArray() const { return Errors; }
    // The live list itself.
    std::vector<Engine::String>& ErrorsList() noexcept { return Errors; }
    const std::vector<Engine::String>& ErrorsList() const noexcept { return Errors; }

    T Entity;
    std::vector<Engine::String> Errors;
};

template <typename T, typename P>
    requires std::is_invocable_r_v<bool, P&, const T&>
std::shared_ptr<ValidateResult<T>> Validate(const std::shared_ptr<ValidateResult<T>>& result, P predicate,
                                            const Engine::String& errorMessage) {
    if (!Detail::Test(predicate, std::as_const(Detail::Deref(result).Entity))) result->Errors.push_back(errorMessage);
    return result;
}
template <typename T, typename P>
    requires std::is_invocable_r_v<bool, P&, const T&>
std::shared_ptr<ValidateResult<T>> Validate(const T& value, P predicate, const Engine::String& errorMessage) {
    return Validate(std::make_shared<ValidateResult<T>>(value), std::move(predicate), errorMessage);
}

}  // namespace Veko::Extension::ValidateExtension
