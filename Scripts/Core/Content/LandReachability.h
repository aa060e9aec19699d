// LandReachability: whether every land of a level can be opened, in some order, by a farmer who starts
// at the spawn point: each land's ring must be reachable on foot once the lands before it are open (a
// closed land is fenced all round, so its ground and what stands on it is out of reach), and its price
// payable from what the open ground grows and what its loot piles hold. A level that fails this could
// never be won. The walk is taken on a grid over the ground and errs on the farmer's side: it refuses
// only ways that are surely shut.
#pragma once

namespace Harvest {

class ContentNode;
struct LevelLayout;

/// Refuses, through `levelNode` (the level's own node in its file), two land rings that overlap and a
/// land that no order of opening reaches or pays, naming the land's ring or the item of its price.
void CheckLandsCanBeOpened(const ContentNode& levelNode, const LevelLayout& layout);

} // namespace Harvest
