// LandOpeningMoment: what a player sees and hears as a land opens: its fanfare and ring of light at the
// paid ring, the camera's short look toward the land, its fences bursting away from the ring and the
// banner that names it. Play goes on through all of it. Depends on the feedback effects, the camera,
// the banner and the fences' bursts.
#pragma once

namespace Harvest {

class LandscapeConnectionHandler;

namespace LandOpeningMoment {

/// Plays the moment for the land `connection` has just opened.
void Play(const LandscapeConnectionHandler& connection);

} // namespace LandOpeningMoment

} // namespace Harvest
