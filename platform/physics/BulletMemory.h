#pragma once

namespace Platform {

// Sends Bullet's allocations through a pool: a freed block is kept by its size class for the
// next request of that class, so a world that has once grown to a size (broadphase nodes,
// shapes, pair lists) allocates nothing more as bodies come and go. The blocks come from
// operator new and are never given back. Call before Bullet allocates anything: memory it
// allocated before is not the pool's to free. Later calls do nothing; so does every call in a
// build checked by the address sanitizer.
void UseBulletMemory();

}  // namespace Platform
