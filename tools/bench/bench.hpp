#pragma once

namespace pellvane {

/// Draws the yardstick's scene of `sprite_count` spinning sprites over five layers, and prints the median and the 95th
/// percentile of `frames` frame times. Gives the exit status.
int bench_sprites(int sprite_count, int frames);

/// Plays each of the game's busiest scenes for `frames` frames and prints a line of JSON for each. Gives the exit
/// status.
int bench_scenes(int frames);

/// Goes round town, kitchen, shop, map and road `laps` times, printing memory and object counts as it goes.
int bench_laps(int laps);

}  // namespace pellvane
