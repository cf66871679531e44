#pragma once

namespace nuffo {

class HubGame;
class PropHost;

// Places the four pieces of furniture that levels unlock. A locked one is a present that tells its level when it
// is touched; one that has just been unlocked is a glowing present, waiting to be opened.
void add_progress_furniture(PropHost& world, HubGame& hub);

}  // namespace nuffo
