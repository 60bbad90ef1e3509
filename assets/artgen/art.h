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

// The piggy bank's windows and the estate agency.
void draw_piggy_and_agency(Output& out);
void draw_disco(Output& out);             // the night club's door, the disco's hall and lamps
void draw_bank(Output& out);              // the floors of the bank's three windows
void draw_city_places(Output& out);       // floors of the pharmacy, the computer club and the sanatorium
void draw_city_map(Output& out);          // the city map, its dark sign plates, the car windows
void draw_computer_windows(Output& out);  // the floors of the computer window and the developer's note
void draw_disco(Output& out);             // the night club's door, the disco's hall and lamps
void draw_bank(Output& out);              // the floors of the bank's three windows
void draw_city_places(Output& out);       // floors of the pharmacy, the computer club and the sanatorium
void draw_city_map(Output& out);          // the city map, its dark sign plates, the car windows

// Floors of the computer shop's ten departments.
void draw_hardware_shop(Output& out);
void draw_disco(Output& out);        // the night club's door, the disco's hall and lamps
void draw_bank(Output& out);         // the floors of the bank's three windows
void draw_city_places(Output& out);  // floors of the pharmacy, the computer club and the sanatorium
void draw_city_map(Output& out);     // the city map, its dark sign plates, the car windows
// Device management's floor.
void draw_device_management(Output& out);
// The installed-programs summary and the games window.
void draw_software_home(Output& out);
// The install window's floor.
void draw_software_install(Output& out);
// Floors of the software shop's four departments.
void draw_software_shop(Output& out);
