#pragma once

#include <string>

namespace App {

// Makes every component, asset and value type of the platform, the framework and the game
// known by name, so authored content can use them. Call once, before loading content.
void RegisterAllTypes();

// Sound through the audio device in window mode; when headless, the null output (sounds keep
// time and nothing is mixed), or mixing into a WAV file when recordFile is given.
void StartAudio(bool withDevice, const std::string& recordFile = {});

}  // namespace App
