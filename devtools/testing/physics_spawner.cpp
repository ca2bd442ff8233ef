/*
 * Runs one routine that instantiates the template near the spawner until the count reaches its
 * limit.
 */
#include "devtools/testing/physics_spawner.h"

using namespace Platform;

namespace {

const RegisterComponent<PhysicsSpawner> kPhysicsSpawner;

}  // namespace

void PhysicsSpawner::Describe(Fields& fields) {
    fields("spawnTemplate", spawnTemplate)("spawnInterval", spawnInterval)("spawnPosition", spawnPosition)(
        "maxCount", maxCount)("currentCount", currentCount);
}

void PhysicsSpawner::OnStart() {
    StartRoutine(SpawnObjects());
}

Routine PhysicsSpawner::SpawnObjects() {
    // With the defaults, copy 500 comes about 998 seconds after the first. Without a template,
    // each pass waits and counts nothing.
    while (currentCount < maxCount) {
        if (spawnTemplate) {
            spawnTemplate.Instantiate({}, Placement{Object().Position() + spawnPosition, Quat(1, 0, 0, 0)});
            ++currentCount;
        }
        co_await Seconds(spawnInterval);
    }
}
