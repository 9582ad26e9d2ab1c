/*
 * Defines a tree of C++ exception classes rooted in Exception, which extends std::exception, so a
 * catch of a base also takes the kinds derived from it. A thrown object holds its text twice, as a
 * String for Message() and as bytes for what(). Default texts travel from a derived constructor
 * through protected constructors to the root, next to the message that was given. Simple kinds
 * come from one macro; the disposal and argument kinds are written out and carry further strings.
 * TypeName() is virtual, so a handler holding a base reference still logs the real kind.
 */
#pragma once
// The runtime's standard exception kinds. Every kind carries the runtime's default message
// when none is given; argument kinds carry the parameter name.
#include <exception>
#include <string>

#include "platform/lang/string.h"

namespace Engine {

class Exception : public std::exception {
public:
    Exception();
    explicit Exception(String message);
    ~Exception() override = default;

    const String& Message() const noexcept { return message_; }
    // Hands out a pointer into utf8_, so the call neither allocates nor throws. The pointer dies
    // with the exception object; a handler that keeps the text longer has to copy it.
    const char* what() const noexcept override { return utf8_.c_str(); }
    // Short kind name for logs ("ArgumentException").
    virtual const char* TypeName() const noexcept { return "Exception"; }

protected:
    // Takes the message and the text to fall back on. A derived kind passes its own text, so
    // KeyNotFoundException() sends its dictionary text through SystemException to here, not
    // "System error.".
    Exception(String message, const char* defaultMessage);

private:
    String message_;
    std::string utf8_;
};

// Declares an exception kind with the runtime default message; usable by other headers too.
#define ENGINE_DECLARE_EXCEPTION(Name, Base, DefaultMessage)                          \
    class Name : public Base {                                                      \
    public:                                                                         \
        Name() : Base(String(), DefaultMessage) {}                                  \
        explicit Name(String message) : Base(std::move(message), DefaultMessage) {} \
        const char* TypeName() const noexcept override { return #Name; }            \
                                                                                    \
    protected:                                                                      \
        Name(String message, const char* fallback) : Base(std::move(message), fallback) {} \
    }

class SystemException : public Exception {
public:
    SystemException() : Exception(String(), "System error.") {}
    explicit SystemException(String message) : Exception(std::move(message), "System error.") {}
    const char* TypeName() const noexcept override { return "SystemException"; }

protected:
    // Passes the fallback on untouched. ENGINE_DECLARE_EXCEPTION calls its Base with just this
    // pair of arguments, so a class used there needs such a constructor open to derived classes.
    SystemException(String message, const char* fallback) : Exception(std::move(message), fallback) {}
};

ENGINE_DECLARE_EXCEPTION(NullReferenceException, SystemException,
                         "Object reference not set to an instance of an object.");
ENGINE_DECLARE_EXCEPTION(InvalidCastException, SystemException, "Specified cast is not valid.");
ENGINE_DECLARE_EXCEPTION(InvalidOperationException, SystemException,
                         "Operation is not valid due to the current state of the object.");
ENGINE_DECLARE_EXCEPTION(FormatException, SystemException, "One of the identified items was in an invalid format.");
ENGINE_DECLARE_EXCEPTION(NotSupportedException, SystemException, "Specified method is not supported.");
ENGINE_DECLARE_EXCEPTION(NotImplementedException, SystemException, "The method or operation is not implemented.");
ENGINE_DECLARE_EXCEPTION(IndexOutOfRangeException, SystemException,
                         "Index was outside the bounds of the array.");
ENGINE_DECLARE_EXCEPTION(KeyNotFoundException, SystemException,
                         "The given key was not present in the dictionary.");
ENGINE_DECLARE_EXCEPTION(UnauthorizedAccessException, SystemException, "Attempted to perform an unauthorized operation.");
ENGINE_DECLARE_EXCEPTION(ArithmeticException, SystemException, "Overflow or underflow in the arithmetic operation.");
// Derives from ArithmeticException, as division by zero does, so a handler for this kind has to
// stand before one for arithmetic errors.
ENGINE_DECLARE_EXCEPTION(OverflowException, ArithmeticException, "Arithmetic operation resulted in an overflow.");
ENGINE_DECLARE_EXCEPTION(DivideByZeroException, ArithmeticException, "Attempted to divide by zero.");
ENGINE_DECLARE_EXCEPTION(IOException, SystemException, "I/O error occurred.");
ENGINE_DECLARE_EXCEPTION(FileNotFoundException, IOException, "Unable to find the specified file.");
ENGINE_DECLARE_EXCEPTION(DirectoryNotFoundException, IOException,
                         "Attempted to access a path that is not on the disk.");
ENGINE_DECLARE_EXCEPTION(EndOfStreamException, IOException, "Attempted to read past the end of the stream.");
// A cancelled operation; a cancelled task raises the task kind.
ENGINE_DECLARE_EXCEPTION(OperationCanceledException, SystemException, "The operation was canceled.");
ENGINE_DECLARE_EXCEPTION(TaskCanceledException, OperationCanceledException, "A task was canceled.");
// Bytes that are no serialised object (damaged, foreign, newer), or an object that cannot be serialised.
ENGINE_DECLARE_EXCEPTION(SerializationException, SystemException, "Serialization error.");

// Names the object that was used after disposal.
class ObjectDisposedException : public InvalidOperationException {
public:
    // A lone string is the object's name, not the message, unlike in the kinds made by the macro.
    explicit ObjectDisposedException(String objectName, String message = String());
    const String& ObjectName() const noexcept { return objectName_; }
    const char* TypeName() const noexcept override { return "ObjectDisposedException"; }

private:
    String objectName_;
};

class ArgumentException : public SystemException {
public:
    ArgumentException() : SystemException(String(), "Value does not fall within the expected range.") {}
    explicit ArgumentException(String message, String paramName = String());
    const String& ParamName() const noexcept { return paramName_; }
    const char* TypeName() const noexcept override { return "ArgumentException"; }

protected:
    // The third argument keeps the fallback apart from the parameter name. A kind declared by
    // ENGINE_DECLARE_EXCEPTION on this base would pass only two, and the public constructor would
    // take the default text as paramName; derived kinds therefore have to call this constructor
    // themselves.
    ArgumentException(String message, String paramName, const char* fallback);

private:
    String paramName_;
};

class ArgumentNullException : public ArgumentException {
public:
    ArgumentNullException() : ArgumentException(String(), String(), "Value cannot be null.") {}
    // A lone string is the parameter name here, whereas ArgumentException takes it as the message.
    // Both are String, so a mix-up compiles: ArgumentNullException("format") names the parameter
    // and gives no message.
    explicit ArgumentNullException(String paramName, String message = String())
        : ArgumentException(std::move(message), std::move(paramName), "Value cannot be null.") {}
    const char* TypeName() const noexcept override { return "ArgumentNullException"; }
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException()
        : ArgumentException(String(), String(), "Specified argument was out of the range of valid values.") {}
    // The order is name, message, value, while the base wants the message first; the compiler
    // would not notice a swap. The caller passes the value already turned into text.
    explicit ArgumentOutOfRangeException(String paramName, String message = String(), String actualValue = String())
        : ArgumentException(std::move(message), std::move(paramName),
                            "Specified argument was out of the range of valid values."),
          actualValue_(std::move(actualValue)) {}
    // Text of the offending value; null when not given.
    const String& ActualValue() const noexcept { return actualValue_; }
    const char* TypeName() const noexcept override { return "ArgumentOutOfRangeException"; }

private:
    String actualValue_;
};


}  // namespace Engine
