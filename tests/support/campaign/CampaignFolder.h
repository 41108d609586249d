#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/content/ContentFolder.h"

namespace Tests {

// A campaign of small sieges fought by the game's own army, upgrades and interface.
struct CampaignSpec {
    // Hit points of each location's castle, one location per entry, in scene order.
    std::vector<float> castleHitPoints{240.0F, 240.0F};
    double startedMoney = 0.0;
};

// The game's own content folder (content/ of this checkout) copied into a folder of its own, made
// the content root while it lives, with a campaign as its main scene ("scenes/Main"). Location i
// ("Location 1", ...) stands 120 m along x from the one before, only the first active: a castle
// ("Castle 1", ...) 32 m ahead of the spawn region, with a door of four planks, six battlements
// that fall as it is hurt (the last two a segment that falls at 70 % lost, the first one thrown
// clear of the castle), a fire lit at half its health, the door's effect and an entry trigger on
// its way in. The entry trigger hears only the army (the game's physics layers). The ram, the king
// and the win region stand at the first location; the game manager fields rammers, rogues and
// helicopters from pools ("Rammers", "Rogues", "Helicopters") as the army-size upgrade allows, and
// the HUD, the main menu and the victory window are the game's.
class CampaignFolder {
public:
    explicit CampaignFolder(const std::string& name, const CampaignSpec& spec = {});

    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    ContentFolder folder_;
};

}  // namespace Tests
