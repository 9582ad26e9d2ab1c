/*
 * Constructors that pass a message and a fallback text up to the Exception base, where the final
 * message is chosen. The argument and disposed-object types also keep the name they were given.
 */
#include "platform/lang/exceptions.h"

namespace Engine {

Exception::Exception() : Exception(String(), "Exception of type 'Exception' was thrown.") {}

Exception::Exception(String message) : Exception(std::move(message), "Exception of type 'Exception' was thrown.") {}

// Only a null message takes the fallback; an empty one is kept. The UTF-8 copy is made from
// message_, so message_ must be declared before utf8_.
Exception::Exception(String message, const char* defaultMessage)
    : message_(message.IsNull() ? String(defaultMessage) : std::move(message)), utf8_(message_.ToUtf8()) {}

ArgumentException::ArgumentException(String message, String paramName)
    : ArgumentException(std::move(message), std::move(paramName), "Value does not fall within the expected range.") {}

ArgumentException::ArgumentException(String message, String paramName, const char* fallback)
    : SystemException(std::move(message), fallback), paramName_(std::move(paramName)) {}

ObjectDisposedException::ObjectDisposedException(String objectName, String message)
    : InvalidOperationException(std::move(message), "Cannot access a disposed object."),
      objectName_(std::move(objectName)) {}

}  // namespace Engine
