#include "framework/core/Message.h"

namespace VORKEngine::MessageSystem {
namespace {

// Constant-initialised, so nullMessage is valid before any dynamic initialisation runs.
constinit const NullMessgae theNullMessage;

}  // namespace

const Message& Message::nullMessage = theNullMessage;

}  // namespace VORKEngine::MessageSystem
