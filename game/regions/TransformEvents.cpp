/*
 * Passes each parent-change callback on to a static event, so a listener needs no reference to the
 * component.
 */
#include "game/regions/TransformEvents.h"

void TransformEvents::Describe(Platform::TypeBuilder<TransformEvents>& t) {
    t.Name("TransformEvents");
}

void TransformEvents::OnTransformParentChanged() {
    OnOnTransformParentChanged.Invoke(GetSceneObject());
}

void TransformEvents::OnBeforeTransformParentChanged() {
    OnOnBeforeTransformParentChanged.Invoke(GetSceneObject());
}
