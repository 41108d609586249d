#include "platform/core/ObjectHandle.h"

#include <vector>

namespace Platform {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};

struct Table {
    // Slot zero is never handed out: it stands for none.
    std::vector<Slot> slots{1};
    uint32_t firstFree = 0;
    size_t live = 0;
};

// Never destroyed: objects owned by other function-local statics are released during exit,
// in an order this table cannot know, and each release looks its slot up here.
Table& TheTable() {
    static Table* table = new Table;
    return *table;
}

}  // namespace

ObjectHandle ObjectTable::Register(Object* object) {
    Table& table = TheTable();
    uint32_t index = table.firstFree;
    if (index != 0) {
        table.firstFree = table.slots[index].nextFree;
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    Slot& slot = table.slots[index];
    slot.object = object;
    ++table.live;
    return {index, slot.generation};
}

void ObjectTable::Release(ObjectHandle handle) {
    Table& table = TheTable();
    if (Resolve(handle) == nullptr) {
        return;
    }
    Slot& slot = table.slots[handle.index];
    slot.object = nullptr;
    ++slot.generation;
    slot.nextFree = table.firstFree;
    table.firstFree = handle.index;
    --table.live;
}

Object* ObjectTable::Resolve(ObjectHandle handle) {
    const Table& table = TheTable();
    if (handle.index == 0 || handle.index >= table.slots.size()) {
        return nullptr;
    }
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

size_t ObjectTable::LiveCount() {
    return TheTable().live;
}

}  // namespace Platform
