#pragma once

class Output;

// Each draws one group of the game's pictures into the output folders.
void draw_buttons(Output& out);      // image-button skins, three states per stem
void draw_quick_icons(Output& out);  // the main screen's quick icons
void draw_small_icons(Output& out);  // layout icons, bar segments, progress cells
void draw_moods(Output& out);        // the four mood faces
void draw_boxes(Output& out);        // shaped message boxes and their icon
void draw_background(Output& out);   // the main screen's evening city
void draw_backdrops(Output& out);    // the skyline floors of small windows
void draw_logo(Output& out);         // the logos of the main menu and the information window
void draw_city_map(Output& out);     // the city map, its dark sign plates, the car windows
