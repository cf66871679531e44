#pragma once

namespace nuffo {

class GuestLifecycle;
class HubGame;

// Decides what a visit opens on: the tutorial, the pan of a reopened game, a new reward, a dish that has just
// been cooked, or wherever the player last was. It uses up the flags that say so.
void enter_restaurant(HubGame& hub, GuestLifecycle& guests);

}  // namespace nuffo
