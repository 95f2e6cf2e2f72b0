// The game's common work-RAM names: game mode, pads, camera, zone and act, the frame
// counter, the object slots and the object record's fields. Every layer uses them (the
// translated routines, the runtime's game record, the frontend and the tooling), so this
// header depends on nothing and changes rarely. Each game folder keeps the names of its
// own subsystem in its own ram.h. Addresses are the 24-bit 68000 address of the first
// byte; names are added, never renamed.
#pragma once
#include <cstdint>

// ---- Work RAM ------------------------------------------------------------------------------
constexpr uint32_t WORK_RAM_START = 0xFF0000;
constexpr uint32_t STACK_TOP = 0xFFFE00;               // the game's and the handlers' stack top

constexpr uint32_t GAME_MODE = 0xFFF600;               // byte; bit 7 set while a mode initialises
constexpr uint32_t CTRL_P1_HELD = 0xFFF602;            // pad 1 as the lead character reads it, held
constexpr uint32_t CTRL_P1_PRESS = 0xFFF603;           // the same, newly pressed
constexpr uint32_t JOY_HELD = 0xFFF604;                // pad 1, buttons held
constexpr uint32_t JOY_PRESS = 0xFFF605;               // pad 1, newly pressed
constexpr uint32_t JOY2_HELD = 0xFFF606;               // pad 2, buttons held
constexpr uint32_t JOY2_PRESS = 0xFFF607;              // pad 2, newly pressed
constexpr uint32_t VINT_ROUTINE = 0xFFF62A;            // byte: the requested vertical-blank routine
constexpr uint32_t VSCROLL_FACTOR = 0xFFF616;          // long: plane A (high), plane B (low) (also called PLANE_A_VSCROLL)
constexpr uint32_t CAMERA_X = 0xFFEE78;
constexpr uint32_t CAMERA_Y = 0xFFEE7C;
constexpr uint32_t INTERNAL_FRAME = 0xFFFE0C;          // long, counted by the vertical-blank routine
constexpr uint32_t ZONE_ACT = 0xFFFE10;                // word: zone (high byte), act (low byte)
constexpr uint32_t LIVES = 0xFFFE12;                   // byte
constexpr uint32_t RINGS = 0xFFFE20;                   // word
constexpr uint32_t LEVEL_TIME = 0xFFFE22;              // long: 0, minutes, seconds, frames
constexpr uint32_t SCORE = 0xFFFE26;                   // long: 0 to 999999
constexpr uint32_t PLAYER_MODE = 0xFFFF08;             // which characters play
constexpr uint32_t CONTINUES = 0xFFFE18;               // byte
constexpr uint32_t P2_SCORE = 0xFFFED6;                // long
constexpr uint32_t P2_NEXT_EXTRA_LIFE_SCORE = 0xFFFFC4;  // long
constexpr uint32_t ITEM_STATES = 0xFFFFB2;             // seven bytes of 0-3, $FFFFB2-$FFFFB8
constexpr uint32_t MODE34_ENTRY = 0xFFFE16;            // byte: how the grid-map stage is entered
constexpr uint32_t SPECIAL_MODE_FLAG = 0xFFFFBB;       // byte
constexpr uint32_t REQUESTED_PLAYER_MODE = 0xFFFF0A;  // word: player mode 0-3 a front screen chooses (also called LEVEL_SELECT_FLAGS)
constexpr uint32_t PROGRESS_COUNT = 0xFFFFB0;         // word: progress items held (the save data, the transformation tests)
constexpr uint32_t PROGRESS_FULL_COUNT = 0xFFFFB1;    // byte: item states equal to 3; 7 or more allows the transformation and its higher form (once also PROGRESS_FLAGS)
constexpr uint32_t ITEM_HIGH_FLAG = 0xFFFFBA;         // byte: 0xFF when an item state is 2 or 3; nonzero, progress_count no longer allows the transformation (once also PROGRESS_COUNT_LOCK)
constexpr uint32_t SPECIAL_EXIT_CHOICE = 0xFFFFD4;     // word, its high byte tested; set by the title screen
// Event words that screens and zone events share.
constexpr uint32_t EVENT_OBJECT_SLOT = 0xFFFAA4;       // word: low word of an event's controlling object slot (the countdown controller, zone 10's columns)
constexpr uint32_t EVENT_STAGE = 0xFFFAA9;             // byte: an event's stage (countdown: 1 continue, other non-zero values end the screen)
// The restart record's camera and event fields, written by the level-state save, read
// back by the level start and filled with presets by the front screens.
constexpr uint32_t SAVED_CHECKPOINT_STATE = 0xFFFE2B;  // byte: checkpoint_state of the restart point (also called RESTART_CHECKPOINT)
constexpr uint32_t SAVED_CAMERA_X = 0xFFFE3C;          // word
constexpr uint32_t SAVED_CAMERA_Y = 0xFFFE3E;          // word
constexpr uint32_t SAVED_WATER_LEVEL = 0xFFFE40;       // word: water_level_mean
constexpr uint32_t SAVED_CAMERA_MAX_Y = 0xFFFE44;      // word: the camera's bottom bound (also called LEVEL_START_WORD_FE44)
constexpr uint32_t SAVED_STATE_B = 0xFFFE46;           // byte: bounds_event_routine
constexpr uint32_t RETURN_CAMERA_MAX_Y = 0xFFFE62;     // word: the area return record's bottom bound (also called LEVEL_START_WORD_FE62)

// ---- Object slots ----------------------------------------------------------------------------
// 110 records of 74 bytes; a slot is referred to by the low word of its address, which sign
// extension turns back into $FFB000-$FFCF82.
constexpr uint32_t OBJECT_SLOTS = 0xFFB000;
constexpr uint32_t OBJECT_SLOT_SIZE = 0x4A;
constexpr uint32_t OBJECT_SLOT_COUNT = 110;
constexpr uint32_t PLAYER_1 = OBJECT_SLOTS;            // slot 0: the lead character
constexpr uint32_t PLAYER_2 = OBJECT_SLOTS + 1 * OBJECT_SLOT_SIZE;       // slot 1: the second character or partner
constexpr uint32_t FIXED_SLOT_2 = OBJECT_SLOTS + 2 * OBJECT_SLOT_SIZE;   // slot 2: written by address
constexpr uint32_t FIXED_SLOT_3 = OBJECT_SLOTS + 3 * OBJECT_SLOT_SIZE;   // slot 3: written by address; the free-slot search starts after it
constexpr uint32_t DYNAMIC_SLOTS = OBJECT_SLOTS + 4 * OBJECT_SLOT_SIZE;  // slots 4-93: handed out by the free-slot searches
constexpr uint32_t LAST_DYNAMIC_SLOT = OBJECT_SLOTS + 93 * OBJECT_SLOT_SIZE;  // slot 93
constexpr uint32_t RESERVED_SLOTS = OBJECT_SLOTS + 94 * OBJECT_SLOT_SIZE;     // slots 94-109: written by address by their owners
constexpr uint32_t P1_EFFECT_SLOT = RESERVED_SLOTS + 4 * OBJECT_SLOT_SIZE;    // slot 98: player 1's splash and dust, reached through A6 (also called P1_PLAYER_EFFECT)
constexpr uint32_t P2_EFFECT_SLOT = RESERVED_SLOTS + 5 * OBJECT_SLOT_SIZE;    // slot 99: slot 1's (also called P2_PLAYER_EFFECT)
constexpr uint32_t ITEM_EFFECT_SLOT = RESERVED_SLOTS + 6 * OBJECT_SLOT_SIZE;  // slot 100: the lead character's shield, default or protection effect; its anim byte starts the bounce (also called SHIELD_SLOT, P1_EFFECT_SLOT_100)

// Fields of an object record (offsets from the slot start).
constexpr uint32_t OBJ_CODE = 0x00;                    // long: routine run each frame; 0 = free
constexpr uint32_t OBJ_RENDER_FLAGS = 0x04;
constexpr uint32_t OBJ_ROUTINE = 0x05;                 // even state number
constexpr uint32_t OBJ_HEIGHT_PIXELS = 0x06;
constexpr uint32_t OBJ_WIDTH_PIXELS = 0x07;
constexpr uint32_t OBJ_PRIORITY = 0x08;                // word: display-list offset
constexpr uint32_t OBJ_ART_TILE = 0x0A;                // word
constexpr uint32_t OBJ_MAPPINGS = 0x0C;                // long
constexpr uint32_t OBJ_X = 0x10;                       // long, 16.16
constexpr uint32_t OBJ_Y = 0x14;                       // long, 16.16
constexpr uint32_t OBJ_SUB_SPRITE_COUNT = 0x16;        // word, multi-sprite objects
constexpr uint32_t OBJ_XVEL = 0x18;                    // word
constexpr uint32_t OBJ_YVEL = 0x1A;                    // word
constexpr uint32_t OBJ_GROUND_VEL = 0x1C;              // word
constexpr uint32_t OBJ_Y_RADIUS = 0x1E;                // unsigned byte: half-height for the terrain sensors
constexpr uint32_t OBJ_X_RADIUS = 0x1F;                // unsigned byte: half-width for the terrain sensors
constexpr uint32_t OBJ_ANIM = 0x20;
constexpr uint32_t OBJ_PREV_ANIM = 0x21;
constexpr uint32_t OBJ_MAPPING_FRAME = 0x22;
constexpr uint32_t OBJ_ANIM_FRAME = 0x23;
constexpr uint32_t OBJ_ANIM_TIMER = 0x24;
constexpr uint32_t OBJ_ANGLE = 0x26;
constexpr uint32_t OBJ_COLLISION_FLAGS = 0x28;
constexpr uint32_t OBJ_COLLISION_PROPERTY = 0x29;
constexpr uint32_t OBJ_STATUS = 0x2A;
constexpr uint32_t OBJ_STATUS_SECONDARY = 0x2B;
constexpr uint32_t OBJ_SUBTYPE = 0x2C;
constexpr uint32_t OBJ_TIMER = 0x2E;                   // word, framework objects
constexpr uint32_t OBJ_OBJECT_CONTROL = 0x2E;          // byte, the characters
constexpr uint32_t OBJ_SCRIPT_PTR = 0x30;              // long, framework objects
constexpr uint32_t OBJ_CALLBACK = 0x34;                // long, framework objects
constexpr uint32_t OBJ_CHAR_ID = 0x38;                 // byte, the characters: 0, 1 or 2
constexpr uint32_t OBJ_PARENT = 0x46;                  // word, framework objects
constexpr uint32_t OBJ_FRAMEWORK_FLAGS = 0x38;         // byte, framework objects: bit 4 deletion signal to children
constexpr uint32_t OBJ_ART_FRAME_LOADED = 0x3A;        // byte, framework objects with a VRAM art slot
constexpr uint32_t OBJ_ART_SLOT_BIT = 0x3B;            // byte, the same objects: the slot's bit number
constexpr uint32_t OBJ_ART_SLOT_USAGE = 0x3C;          // word, the same objects: the usage byte's address word
constexpr uint32_t OBJ_CHILD_VALUE = 0x3E;             // long, given to a child by the full spawn list
constexpr uint32_t OBJ_CHILD_DX = 0x42;                // signed byte: a child's x offset from its parent
constexpr uint32_t OBJ_CHILD_DY = 0x43;                // signed byte: a child's y offset from its parent
constexpr uint32_t OBJ_CHAIN = 0x44;                   // word: slot address word linking spawned children
constexpr uint32_t OBJ_STANDING_ON = 0x42;             // word, the characters: slot address word of the object stood on
constexpr uint32_t OBJ_DEFAULT_Y_RADIUS = 0x44;        // byte, the characters
constexpr uint32_t OBJ_DEFAULT_X_RADIUS = 0x45;        // byte, the characters
constexpr uint32_t OBJ_TOP_SOLID_BIT = 0x46;           // byte, the characters
constexpr uint32_t OBJ_SIDE_SOLID_BIT = 0x47;          // byte, the characters
constexpr uint32_t OBJ_SURFACE_LOCK = 0x3C;            // byte, the characters: nonzero, the ground sensors always pull onto the surface
constexpr uint32_t OBJ_RIGHT_WALL_LOCK = 0x41;         // byte, the characters: frames the right-wall step holds the angle at 0xC0
constexpr uint32_t OBJ_MOVE_LOCK = 0x32;               // word, the characters: frames of locked ground control
constexpr uint32_t OBJ_RESPAWN_ENTRY = 0x48;           // word

// Level state that the objects, the level mode, the HUD and the characters all read.
constexpr uint32_t OBJECTS_FROZEN = 0xFFF623;          // byte: nonzero, the object run does nothing
constexpr uint32_t REVERSE_GRAVITY = 0xFFF7C6;         // byte: nonzero, objects' y motion is mirrored
constexpr uint32_t HUD_RINGS_SPRITES_ON = 0xFFF711;    // byte: nonzero, the builders draw the HUD (and rings) first; signed x offset of the HUD
constexpr uint32_t CAMERA_SETUP_WORD = 0xFFEEA8;       // word: horizontal wrap mask of the split-screen cameras, 0xFFFF (also plane_a_x_mask)
constexpr uint32_t SPECIAL_ENTRY_FLAG = 0xFFFF97;      // byte: nonzero keeps the respawn table over a start-up
constexpr uint32_t CAMERA_MIN_Y = 0xFFEE18;            // word (level mode): negative in a level that wraps vertically
constexpr uint32_t OBJ_INVINCIBILITY_TIMER = 0x35;     // byte: invincibility left, units of 8 frames
constexpr uint32_t P1_TOP_SPEED = 0xFFF760;            // word: player 1's speed block, reached through A4
constexpr uint32_t P1_ACCELERATION = 0xFFF762;         // word: 2(A4)
constexpr uint32_t P1_DECELERATION = 0xFFF764;         // word: 4(A4)
constexpr uint32_t P2_TOP_SPEED = 0xFFFEC0;            // word: the same block of slot 1
constexpr uint32_t P2_ACCELERATION = 0xFFFEC2;         // word
constexpr uint32_t P2_DECELERATION = 0xFFFEC4;         // word
constexpr uint32_t SPECIAL_RING_DRAIN_TIMER = 0xFFF670;  // word, signed: frames to the next ring the special form drains

// The partner history, which the camera's horizontal lag reads too.
constexpr uint32_t HISTORY_INDEX = 0xFFEE26;           // word: low byte ($FFEE27) steps by 4 per entry (also called CAMERA_TRACK_INDEX)
constexpr uint32_t HISTORY_INDEX_P2 = 0xFFEE2A;        // word: competition slot 1's, low byte steps (also called CAMERA_TRACK_INDEX_P2)
constexpr uint32_t HISTORY_PAD_STATUS = 0xFFE400;      // 64 x {pad word, status, art_tile high byte}; in split screen slot 1's positions (also called POSITION_HISTORY_P2)
constexpr uint32_t HISTORY_POSITIONS = 0xFFE500;       // 64 x {x word, y word} (also called POSITION_HISTORY)
