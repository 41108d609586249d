#pragma once

namespace App {

// Makes every component, asset and value type of the platform, the framework and the game
// known by name, so authored content can use them. Call once, before loading content.
void RegisterAllTypes();

// Sound through the audio device in window mode; silent mixing (the same code path) when
// headless or when there is no device.
void StartAudio(bool withDevice);

}  // namespace App
