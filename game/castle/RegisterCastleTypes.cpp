#include "game/castle/RegisterCastleTypes.h"

#include "game/castle/Castle.h"
#include "game/castle/Door.h"
#include "platform/reflection/TypeRegistry.h"

void RegisterCastleTypes() {
    Platform::TypeRegistry::Instance().RegisterTypes<Castle, Door>();
}
