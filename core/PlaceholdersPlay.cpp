// Placeholders until the enemies, the gameplay step and the tutorial hints
// land. Deleted as each owner arrives.
#include <algorithm>

#include "core/Enemies.h"
#include "core/GameState.h"

Enemy makeEnemy(const EnemySpawn& spawn) {
    Enemy e;
    e.type = std::clamp(spawn.type, 0, 79);
    e.pattern = spawn.pattern;
    e.x = spawn.x;
    e.y = spawn.y;
    e.reverseAtEdge = spawn.reverseAtEdge;
    e.firesFireballs = spawn.firesFireballs;
    return e;
}

const EnemyType& enemyType(int) {
    static const EnemyType row{"Goomba", 30.0f, 1};
    return row;
}



