#pragma once

namespace VORKEngine::MessageSystem {

// Base of every message sent through a Messager. The one nullMessage stands for the absence of
// a message.
class Message {
public:
    static const Message& nullMessage;

    virtual ~Message() = default;

    bool IsNull() const { return this == &nullMessage; }

protected:
    constexpr Message() = default;
    Message(const Message&) = default;
    Message& operator=(const Message&) = default;
};

class NullMessgae final : public Message {
public:
    constexpr NullMessgae() = default;
};

}  // namespace VORKEngine::MessageSystem
