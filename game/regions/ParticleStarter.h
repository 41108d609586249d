#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneComponent.h"

// Plays named groups of particle systems on request, e.g. from animation events or buttons.
class ParticleStarter : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(ParticleStarter, ::Platform::SceneComponent)

    struct ParticleGroup {
        VORK_REFLECT_STRUCT(ParticleGroup)

        std::string name;
        std::vector<Platform::Ref<Platform::ParticleSystem>> particleSystems;
    };

    // Plays every particle system of the named group, in order; an unknown name plays nothing.
    void Play(const std::string& groupName);

    // Rebuilds the groups by name; two groups of one name are an argument error and leave the
    // previous groups in place.
    void OnAfterDeserialize();

    std::vector<ParticleGroup> particleGroups;

private:
    std::unordered_map<std::string, ParticleGroup> particleGroupsDictionary;
};
