#pragma once

#include "foundation/common.h"

/// Loads the physics with copies of a template, one every `spawnInterval` seconds until there are `maxCount`. For
/// test scenes: it acts wherever a scene holds it, in any build, and never removes what it made.
class PhysicsSpawner : public Platform::Component {
public:
    Platform::Template<> spawnTemplate;  ///< What is copied; without one, nothing is.
    float spawnInterval = 2;             ///< Seconds of game time between copies.
    Platform::Vec3 spawnPosition{0};     ///< From the spawner's own position.
    int maxCount = 500;                  ///< Spawning stops after this many copies.
    int currentCount = 0;                ///< Copies made so far.

    void Describe(Platform::Fields& fields) override;
    void OnStart() override;

    Platform::Routine SpawnObjects();
};
