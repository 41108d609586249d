/*
 * Registers the missile arc curve for reflection under the name misslePhysic.
 */
#include "game/army/GameConstants.h"

void GameConstants::Describe(Platform::TypeBuilder<GameConstants>& t) {
    t.Name("GameConstants").Field<&GameConstants::misslePhysic>("misslePhysic");
}
