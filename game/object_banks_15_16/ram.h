// Field names and ROM data of the level objects of banks 15 and 16 (the section's scene
// objects). The framework fields (timer +$2E, callback +$34, parent +$46) are the common
// names of runtime/game_ram.h.
#pragma once
#include <cstdint>

#include "game/level/ram.h"
#include "game/objects/ram.h"
#include "game/system/ram.h"

// ---- Fields of the section's objects ---------------------------------------------------
constexpr uint32_t OBJ_STEP_COUNT = 0x39;              // byte, launch scene: animation steps, the particles rise at twice it
constexpr uint32_t OBJ_SPAWN_PERIOD = 0x3E;            // word: reload of `timer` for the periodic spawner

// ---- The launch scene --------------------------------------------------------------------
constexpr uint32_t LAUNCH_CAMERA_BOX = 0x0630D0;       // ROM: camera box record (y from, y to, x from, x to, y mark, -, x mark)
constexpr uint32_t LAUNCH_X_MARK = 0x0630DC;           // ROM word: camera x at which the left bound stops following
constexpr uint32_t LAUNCH_ROUTINES = 0x06312A;         // ROM: 5 word offsets by routine
constexpr uint32_t LAUNCH_SETUP = 0x0663CC;            // ROM: set-up record with an art slot
constexpr uint32_t LAUNCH_CHILDREN = 0x0665BC;         // ROM: child list (the decoration)
constexpr uint32_t LAUNCH_ART_LIST = 0x066672;         // ROM: art source and frame table
constexpr uint32_t LAUNCH_SCRIPT = 0x0666F6;           // ROM: 2-byte-step frame script
constexpr uint32_t LAUNCH_PALETTE = 0x066912;          // ROM: 16 colours for palette line 1
constexpr uint32_t LAUNCH_SCRIPT_END = 0x063280;       // code: the script's stop callback
constexpr uint32_t LAUNCH_CARRIER_CODE = 0x06338E;     // code: the launch carrier
