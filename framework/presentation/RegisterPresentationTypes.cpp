/*
 * Hands the reflected types of the presentation layer to the shared type registry, grouped by
 * subject: the animation event relay, sound, skins, the types from the ui folder, and effects with
 * vibration. Types such as Skin and SpecialEffect give their own names and fields in Describe, so
 * this code holds just the list.
 */
#include "framework/presentation/RegisterPresentationTypes.h"

#include "framework/presentation/AnimationEventSounds.h"
#include "framework/presentation/AnimationEventTranslator.h"
#include "framework/presentation/AnimationEventVibration.h"
#include "framework/presentation/ColorHSV.h"
#include "framework/presentation/HelicopterGlobalSoundController.h"
#include "framework/presentation/RamSkin.h"
#include "framework/presentation/Skin.h"
#include "framework/presentation/SkinController.h"
#include "framework/presentation/SpecialEffect.h"
#include "framework/presentation/VibrationController.h"
#include "framework/presentation/sound/AudioController.h"
#include "framework/presentation/sound/AudioSystem.h"
#include "framework/presentation/sound/CollisionSoundController.h"
#include "framework/presentation/sound/GameSound.h"
#include "framework/presentation/ui/ArmyCounterUI.h"
#include "framework/presentation/ui/LockAtCamera.h"
#include "framework/presentation/ui/MainMenu.h"
#include "framework/presentation/ui/PopUpWindow.h"
#include "framework/presentation/ui/ProgressBar.h"
#include "framework/presentation/ui/SoundToggle.h"
#include "framework/presentation/ui/Toggle.h"
#include "framework/presentation/ui/UrlButton.h"
#include "platform/reflection/TypeRegistry.h"

namespace VORKEngine {

// A new reflected type of this layer needs its header included above and its name in one of these
// lists.
void RegisterPresentationTypes() {
    Platform::TypeRegistry::Instance().RegisterTypes<AnimationEventTranslator>();
    Platform::TypeRegistry::Instance()
        .RegisterTypes<GameSound, AudioSystem, AnimationEventSounds, CollisionSoundController,
                       HelicopterGlobalSoundController, AudioController>();
    Platform::TypeRegistry::Instance().RegisterTypes<Skin, SkinController, RamSkin, ColorHSV>();
    // ArmyCounterUI, LockAtCamera and MainMenu take no UI qualifier, though their headers sit in
    // the same folder as the others.
    Platform::TypeRegistry::Instance()
        .RegisterTypes<UI::PopUpWindow, UI::Toggle, UI::UrlButton, UI::ProgressBar, UI::SoundToggle,
                       ArmyCounterUI, LockAtCamera, MainMenu>();
    // VibrationClip is nested in its owner but is a type of its own here, so it has its own entry.
    Platform::TypeRegistry::Instance()
        .RegisterTypes<SpecialEffect, AnimationEventVibration,
                       AnimationEventVibration::VibrationClip, VibrationController>();
}

}  // namespace VORKEngine
