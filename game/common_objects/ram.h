// Work-RAM names of the objects that all levels share: the second player's ring counters,
// the scattered rings' shared count-down and the effect slots written by address. The ring
// counts and HUD flags of player 1 are in runtime/game_ram.h, game/level/ram.h and
// game/hud/ram.h. Names are added, never renamed.
#pragma once
#include <cstdint>

#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "runtime/game_ram.h"

// ---- Ring counters -----------------------------------------------------------------------------
constexpr uint32_t P2_HUD_RINGS_UPDATE = 0xFFFEBE;     // byte: bit 0 set when p2_rings grew (split screen)
constexpr uint32_t P2_RING_AWARD_FLAGS = 0xFFFEBF;     // byte: bits 1 and 2, the second player's 100- and 200-ring lives
constexpr uint32_t P2_LIVES = 0xFFFEC6;                // byte

// ---- Layer switchers -----------------------------------------------------------------------------
constexpr uint32_t OBJ_SWITCH_HALF_SPAN = 0x32;        // word: half the segment's length
constexpr uint32_t OBJ_SWITCH_SIDES = 0x34;            // bytes: side (0/1) of player 1, player 2, slot 94
constexpr uint32_t OBJ_SWITCH_COUNTS = 0x36;           // bytes, counting switcher: player 1's and player 2's count

// ---- Air count-down and its bubbles (code pointer 0x018164, dispatched by routine) --------------
constexpr uint32_t AIR_BUBBLE_CODE = 0x018164;         // code pointer of the bubble and of the controller
constexpr uint32_t AIR_BUBBLE_ROUTINES = 0x018172;     // ROM: nine word offsets from here, by routine
constexpr uint32_t AIR_BUBBLE_ANIMS = 0x0186C4;        // ROM: the bubbles' animation scripts
constexpr uint32_t AIR_BUBBLE_WOBBLE = 0x01831E;       // ROM: 128 signed bytes of sideways wobble
constexpr uint32_t AIR_NUMBER_ART = 0x0A9DFC;          // ROM: 192 bytes per count-down number frame, frame 9 first
constexpr uint32_t AIR_P1_CONTROLLER = RESERVED_SLOTS;  // slot 94: the controller of characters 0 and 2
constexpr uint32_t AIR_P2_CONTROLLER = 0xFFCB76;       // slot 95: the controller of character 1
// Bubble fields
constexpr uint32_t BUBBLE_NUMBER_ART_FRAME = 0x32;     // byte: the number frame whose art was queued last
constexpr uint32_t BUBBLE_WOBBLE_BASE_X = 0x34;        // word: the x the bubble wobbles around
constexpr uint32_t BUBBLE_NUMBER_TIMER = 0x3C;         // word: frames to freezing, then frames frozen
constexpr uint32_t AIR_PLAYER = 0x40;                  // long: the player served (bubble and controller)
// Controller fields
constexpr uint32_t AIR_DROWN_TIMER = 0x30;             // word: frames of the drowning left
constexpr uint32_t AIR_NUMBER_COUNTDOWN = 0x36;        // byte: ticks until a number may show
constexpr uint32_t AIR_NUMBER_PERIOD = 0x37;           // byte: its reload, subtype & 0x7F
constexpr uint32_t AIR_BUBBLES_LEFT = 0x38;            // byte: bubbles of the burst after the next one
constexpr uint32_t AIR_BURST_FLAGS = 0x3A;             // word: nonzero in a burst; byte bit 7 number allowed, bit 6 given
constexpr uint32_t AIR_TICK_TIMER = 0x3C;              // word: frames to the next tick (59 reload)
constexpr uint32_t AIR_BUBBLE_DELAY = 0x3E;            // word: frames to the burst's next bubble

// ---- Effect objects on the players (reserved slots 96-109) -----------------------------------
constexpr uint32_t EFFECT_LOADED_FRAME = 0x34;         // byte: the mapping frame whose tiles were queued last
constexpr uint32_t EFFECT_ART_SOURCE = 0x38;           // long: ROM art of an art-streaming effect
constexpr uint32_t EFFECT_DMA_LISTS = 0x3C;            // long: its per-frame DMA-list table
constexpr uint32_t EFFECT_ART_VRAM = 0x40;             // word: VRAM byte address its tiles go to
constexpr uint32_t EFFECT_PARENT = 0x42;               // word: low word of the player's slot, read sign-extended
// The player effect object (slots 98 and 99)
constexpr uint32_t PLAYER_EFFECT_SPAWN_TIMER = 0x36;   // signed byte: frames to the spawner's next copy
constexpr uint32_t PLAYER_EFFECT_CHAR1 = 0x38;         // byte: 1 when the object is not in slot 98
// Slots 98 and 99 are P1_EFFECT_SLOT and P2_EFFECT_SLOT of runtime/game_ram.h.
constexpr uint32_t PLAYER_EFFECT_ROUTINES = 0x018B4C;  // ROM: four word offsets, by routine
constexpr uint32_t PLAYER_EFFECT_ANIM_ROUTINES = 0x018BBE;  // ROM: five word offsets, by anim
constexpr uint32_t PLAYER_EFFECT_ANIMS = 0x018DC0;     // ROM: animation scripts
constexpr uint32_t PLAYER_EFFECT_DMA_LISTS = 0x018EE2; // ROM: DMA list per mapping frame
constexpr uint32_t PLAYER_EFFECT_ART = 0x18A604;       // ROM: art of animations 1-3 and the spawner
constexpr uint32_t PLAYER_EFFECT_SCENE_ART = 0x2C2280; // ROM: art of animation 4
constexpr uint32_t SPLIT_EFFECT_ROUTINES = 0x018F94;   // ROM: four word offsets, by routine
constexpr uint32_t SPLIT_EFFECT_ANIM_ROUTINES = 0x018FE6;  // ROM: four word offsets, by anim
constexpr uint32_t SPLIT_EFFECT_ANIMS = 0x0190F2;      // ROM: animation scripts
// The default slot effect and the protection effects (slots 100 and 101)
// Slot 100, player 1's default or protection effect, is ITEM_EFFECT_SLOT of runtime/game_ram.h.
constexpr uint32_t P2_EFFECT_SLOT_101 = 0xFFCD32;      // slot 101: player 2's
constexpr uint32_t PLAYER_1_ART_TILE_HIGH = 0xFFB00A;  // byte: high byte of player 1's art_tile (bit 7 priority)
constexpr uint32_t DEFAULT_EFFECT_ANIMS = 0x0199EA;    // ROM: animation scripts of the default slot effect
constexpr uint32_t DEFAULT_EFFECT_DMA_LISTS = 0x01A154;  // ROM
constexpr uint32_t DEFAULT_EFFECT_ART = 0x18C084;      // ROM: its tiles
constexpr uint32_t KIND4_EFFECT_ANIMS = 0x019A02;      // ROM: animation scripts of the kind-4 protection
constexpr uint32_t KIND4_EFFECT_DMA_LISTS = 0x019CE6;  // ROM
constexpr uint32_t KIND4_EFFECT_ART = 0x18C704;        // ROM
// The invulnerability sprites (slots 102-105 and 106-109)
constexpr uint32_t P1_INVULNERABILITY_SPRITES = RESERVED_SLOTS + 8 * OBJECT_SLOT_SIZE;   // slot 102 (also called PAYLOAD_SLOT_102; the higher form's FORM_ORBIT_SLOTS)
constexpr uint32_t P2_INVULNERABILITY_SPRITES = RESERVED_SLOTS + 12 * OBJECT_SLOT_SIZE;  // slot 106 (also called PAYLOAD_SLOT_106)
constexpr uint32_t INVULNERABILITY_ART = 0x18A204;     // ROM: 0x200 words for VRAM 0xF380
constexpr uint32_t INVULNERABILITY_SETUP_TABLE = 0x0187D8;  // ROM: per sprite a frame table long and a phase word
constexpr uint32_t INVULNERABILITY_RING = 0x0189A0;    // ROM: 32 points of two signed bytes
constexpr uint32_t INVULNERABILITY_LEAD_FRAMES = 0x0189E0;  // ROM: the lead's frame bytes, negative ends
constexpr uint32_t SPRITE_FRAME_TABLE = 0x30;          // long: a trailing sprite's frame bytes
constexpr uint32_t SPRITE_RING_PHASE = 0x34;           // byte: bits 1-5 the ring point
constexpr uint32_t SPRITE_FRAME_OFFSET = 0x35;         // byte: the second sub-sprite's distance in the frame table
constexpr uint32_t SPRITE_TRAIL_INDEX = 0x36;          // byte: 0 the lead, 1-3 the trailing sprites
constexpr uint32_t SPRITE_FRAME_POSITION = 0x38;       // word: next byte of the frame table
constexpr uint32_t OBJ_SUB_SPRITES = 0x18;             // sub-sprite entries: x, y, frame words
// The special-state orbit sprites (slots 102-105) and their children
constexpr uint32_t ORBIT_ART = 0x14C652;               // ROM: module-compressed art for VRAM 0xF380
constexpr uint32_t ORBIT_CHILD_VELOCITIES = 0x019864;  // ROM: four xvel, yvel word pairs
constexpr uint32_t ORBIT_CHILD_ANIMS = 0x019A2A;       // ROM: the children's scripts
constexpr uint32_t ORBIT_DX = 0x30;                    // word: x offset in 1/256 pixel
constexpr uint32_t ORBIT_DY = 0x34;                    // word: y offset in 1/256 pixel
// The kind-5 and kind-6 protection effects
constexpr uint32_t KIND5_EFFECT_ANIMS = 0x019A2A;      // ROM: shared with the thrown children
constexpr uint32_t KIND5_EFFECT_DMA_LISTS = 0x019EFA;  // ROM
constexpr uint32_t KIND5_EFFECT_ART = 0x18E8A4;        // ROM
constexpr uint32_t KIND5_EXTRA_TILES = 0x18F8E4;       // ROM: 5 tiles for VRAM 0xF760
constexpr uint32_t KIND6_EFFECT_ANIMS = 0x019A7A;      // ROM
constexpr uint32_t KIND6_EFFECT_DMA_LISTS = 0x01A076;  // ROM
constexpr uint32_t KIND6_EFFECT_ART = 0x18F984;        // ROM
// The special-state speed effect (slot 96) and the circular burst
constexpr uint32_t SPEED_EFFECT_SLOT = RESERVED_SLOTS + 2 * OBJECT_SLOT_SIZE;  // slot 96 (also called PAYLOAD_SLOT_96; the special form's FORM_EFFECT_SLOT)
constexpr uint32_t SPEED_EFFECT_ART = 0x18BD44;        // ROM: 26 tiles for VRAM 0xF380
constexpr uint32_t SPEED_CYCLE_ACTIVE = 0x34;          // byte: nonzero while a cycle plays
constexpr uint32_t SPEED_CYCLE_FIXED = 0x35;           // byte: nonzero after a completed cycle
// The seeking orbit sprites (slots 102-105, player mode 2)
constexpr uint32_t TARGET_SEARCH_OFFSET = 0xFFF66C;    // byte: touch-list byte offset of the next search
constexpr uint32_t SEEKER_ART = 0x14C7D4;              // ROM: module-compressed art for VRAM 0xD000
constexpr uint32_t SEEKER_CHASING = 0x30;              // byte: nonzero while flying to its target
constexpr uint32_t SEEKER_COOLDOWN = 0x32;             // byte: frames before the next search
constexpr uint32_t SEEKER_ANGLE = 0x34;                // byte: orbit angle
constexpr uint32_t SEEKER_TARGET = 0x42;               // word: the claimed object's slot, low word
constexpr uint32_t OBJ_SEEKER_CLAIM = 0x2D;            // byte of a touch-list object: 0xFF while claimed
