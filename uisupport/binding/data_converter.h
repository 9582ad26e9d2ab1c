#pragma once
// Converters between a value's run-time type and a binder's value type, chosen per exact pair.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <memory>
#include <unordered_map>
#include <utility>

namespace Veko::DataBinding {

class DataConverter {
public:
    virtual ~DataConverter() = default;
    virtual rttr::variant To(const rttr::variant& value, const rttr::type& convertType) = 0;

    static const std::shared_ptr<DataConverter>& Default();
    struct PairHash {
        std::size_t operator()(const std::pair<rttr::type, rttr::type>& p) const noexcept {
            return std::hash<rttr::type>{}(p.first) * 31u + std::hash<rttr::type>{}(p.second);
        }
    };
    using Dictionary = std::unordered_map<std::pair<rttr::type, rttr::type>, std::shared_ptr<DataConverter>, PairHash>;
    static Dictionary& ConverterDic();

    // Replaces an earlier converter of the pair.
    static void Register(const rttr::type& sourceType, const rttr::type& targetType,
                         std::shared_ptr<DataConverter> converter);
    // The pair's converter, or Default; the pair matches exactly (no bases, no interfaces).
    static DataConverter& GetConverter(const rttr::type& sourceType, const rttr::type& targetType);
};

// Same type: as is; to String: the text form; else the general conversion with the invariant
// culture, and a silent zero value (or null) when that fails.
class CommonConverter : public DataConverter {
public:
    rttr::variant To(const rttr::variant& value, const rttr::type& convertType) override;
};

}  // namespace Veko::DataBinding
