/*
 * Keeps the enabled renderers in a registry held by RunState, which OnEnable and OnDisable update
 * and AllEnabled exposes read-only. The rest gives access to the material list and to the object's
 * MeshFilter, which is looked up on demand and then remembered.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Errors.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

EnabledList<MeshRenderer>& Registry() {
    return RunState::Part<EnabledList<MeshRenderer>>();
}

}  // namespace

const EnabledList<MeshRenderer>& MeshRenderer::AllEnabled() {
    return Registry();
}

Material* MeshRenderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front().Get();
}

// Also works on an empty list, where it adds the first material; SetMaterial never grows the list.
void MeshRenderer::SharedMaterial(Material& material) {
    if (materials.empty()) {
        materials.emplace_back(material);
    } else {
        materials.front() = material;
    }
}

void MeshRenderer::SetMaterial(size_t index, Material& material) {
    // Valid indices end at size - 1: with 2 materials, index 2 throws and the list stays
    // unchanged.
    if (index >= materials.size()) {
        throw ArgumentOutOfRangeException("material index " + std::to_string(index) +
                                          " is past the renderer's " +
                                          std::to_string(materials.size()) + " materials");
    }
    materials[index] = material;
}

MeshFilter* MeshRenderer::Filter() {
    // A filter found earlier is returned without another component lookup.
    if (MeshFilter* filter = filter_.Get()) {
        return filter;
    }
    // Looked up again while missing, since a filter may be added after the renderer.
    filter_ = GetComponent<MeshFilter>();
    return filter_.Get();
}

void MeshRenderer::OnEnable() {
    Registry().Add(*this);
}

void MeshRenderer::OnDisable() {
    Registry().Remove(*this);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
    t.Name("Platform.MeshRenderer")
        .Module("Platform")
        .Field<&MeshRenderer::materials>("materials")
        .Field<&MeshRenderer::castShadows>("castShadows");
}

}  // namespace Platform
