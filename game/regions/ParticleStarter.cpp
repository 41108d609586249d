/*
 * Plays named groups of particle systems, looked up in a dictionary that is rebuilt from the
 * authored list after each deserialization.
 */
#include "game/regions/ParticleStarter.h"

#include "platform/core/Errors.h"

void ParticleStarter::ParticleGroup::Describe(Platform::TypeBuilder<ParticleGroup>& t) {
    t.Name("ParticleStarter.ParticleGroup")
        .Serializable()
        .Field<&ParticleGroup::name>("name")
        .Field<&ParticleGroup::particleSystems>("particleSystems");
}

void ParticleStarter::Describe(Platform::TypeBuilder<ParticleStarter>& t) {
    t.Name("ParticleStarter")
        .Field<&ParticleStarter::particleGroups>("particleGroups")
        .Method<&ParticleStarter::Play>("Play");
}

void ParticleStarter::Play(const std::string& groupName) {
    const auto found = particleGroupsDictionary.find(groupName);
    // An unknown name is ignored without an error.
    if (found == particleGroupsDictionary.end()) {
        return;
    }
    for (const Platform::Ref<Platform::ParticleSystem>& system : found->second.particleSystems) {
        if (system) {
            system->Play();
        }
    }
}

void ParticleStarter::OnAfterDeserialize() {
    // Built aside and swapped in at the end, so a duplicate name throws while the previous
    // dictionary is still whole.
    std::unordered_map<std::string, ParticleGroup> groups;
    for (const ParticleGroup& group : particleGroups) {
        // The dictionary holds copies, so later changes to particleGroups don't reach Play until
        // this runs again.
        if (!groups.emplace(group.name, group).second) {
            throw Platform::ArgumentException("Two particle groups are named '" + group.name + "'");
        }
    }
    particleGroupsDictionary.swap(groups);
}
