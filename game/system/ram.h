// Names of the game's work-RAM variables, buffers and fixed I/O addresses: the one
// vocabulary through which every translated routine addresses them. Each name is the
// 24-bit 68000 address of the variable's first byte.
#pragma once
#include <cstdint>

#include "runtime/game_ram.h"

// ---- Work RAM: buffers and tables ----------------------------------------------------
constexpr uint32_t TILE_CODE_TABLE = 0xFFAA00;
constexpr uint32_t SPRITE_PRIORITY_LISTS = 0xFFAC00;   // 8 display lists
constexpr uint32_t DECOMP_BUFFER = 0xFFD000;           // $FFD000-$FFDFFF
constexpr uint32_t HSCROLL_BUFFER = 0xFFE000;
constexpr uint32_t TOUCH_LIST = 0xFFE380;
constexpr uint32_t PALETTE_WATER_TARGET = 0xFFF000;    // $FFF000-$FFF07F
constexpr uint32_t PALETTE_WATER = 0xFFF080;           // $FFF080-$FFF0FF
constexpr uint32_t PLC_QUEUE = 0xFFF680;               // $FFF680-$FFF6DF
constexpr uint32_t PLC_DECODER_STATE = 0xFFF6E0;       // $FFF6E0-$FFF6F7
constexpr uint32_t PLC_TILES_LEFT = 0xFFF6F8;
constexpr uint32_t PLC_FRAME_BUDGET = 0xFFF6FA;
constexpr uint32_t SPRITE_TABLE = 0xFFF800;            // 80 entries of 8 bytes
constexpr uint32_t DMA_QUEUE = 0xFFFB00;               // 14-byte DMA entries
constexpr uint32_t DMA_QUEUE_PTR = 0xFFFBFC;
constexpr uint32_t PALETTE = 0xFFFC00;                 // $FFFC00-$FFFC7F
constexpr uint32_t PALETTE_LINE_1 = PALETTE + 0x20;       // palette line 1 (16 colours)
constexpr uint32_t PALETTE_TARGET = 0xFFFC80;          // $FFFC80-$FFFCFF

// ---- Work RAM: variables -------------------------------------------------------------
constexpr uint32_t BOUNDS_EVENT_ROUTINE = 0xFFEE33;    // byte: routine of the act's camera-boundary events
constexpr uint32_t VSCROLL_LOWER_LATCH = 0xFFEE3A;
constexpr uint32_t FADE_STEPS_LEFT = 0xFFEE50;
constexpr uint32_t EVENT_SCRATCH_Q = 0xFFEEE8;
constexpr uint32_t SPLIT_SPRITE_BANK = 0xFFEF3C;
constexpr uint32_t SPLIT_SPRITE_SWAP = 0xFFEF3E;
constexpr uint32_t SCRIPTED_SCREEN_ROUTINE = 0xFFEF44;
constexpr uint32_t PAUSE_DISABLED = 0xFFEF72;          // word: non-zero, no pause

constexpr uint32_t VDP_REG1_CACHE = 0xFFF60E;          // word: register-1 command
constexpr uint32_t SCREEN_TIMER = 0xFFF614;
// $FFF616, the vertical scroll pair, is VSCROLL_FACTOR of runtime/game_ram.h.
constexpr uint32_t VSCROLL_FACTOR_2 = 0xFFF61A;        // long: the split screen's second pair
constexpr uint32_t VSCROLL_FACTOR_LOWER = 0xFFF61E;
constexpr uint32_t HINT_REG_CACHE = 0xFFF624;          // word: register-10 command
constexpr uint32_t HINT_LINE = 0xFFF625;
constexpr uint32_t FADE_FIRST = 0xFFF626;
constexpr uint32_t FADE_COUNT = 0xFFF627;
constexpr uint32_t LAG_FRAME_COUNT = 0xFFF628;
constexpr uint32_t HINT_PALETTE_PTR = 0xFFF62E;
constexpr uint32_t PAL_CYCLE_FRAME_A = 0xFFF632;
constexpr uint32_t PAL_CYCLE_DELAY_A = 0xFFF634;
constexpr uint32_t RANDOM_SEED = 0xFFF636;             // long
constexpr uint32_t PAUSE_FLAG = 0xFFF63A;              // word
constexpr uint32_t VDP_DMA_CMD_LOW = 0xFFF640;
constexpr uint32_t VINT_RAN_FLAG = 0xFFF644;
constexpr uint32_t WATER_PALETTE_FIRST = 0xFFF64E;
constexpr uint32_t DEFERRED_VINT_WORK = 0xFFF64F;
constexpr uint32_t PAL_CYCLE_MODE = 0xFFF650;
constexpr uint32_t PAL_CYCLE_INDEX_B = 0xFFF652;
constexpr uint32_t PAL_CYCLE_FRAME_C = 0xFFF654;
constexpr uint32_t PAL_CYCLE_FRAME_D = 0xFFF656;
constexpr uint32_t PAL_CYCLE_DELAY_B = 0xFFF658;
constexpr uint32_t PAL_CYCLE_DELAY_C = 0xFFF65A;
constexpr uint32_t PAL_EFFECT_FRAME = 0xFFF65C;
constexpr uint32_t PAL_EFFECT_A = 0xFFF65E;
constexpr uint32_t PAL_EFFECT_B = 0xFFF65F;
constexpr uint32_t SCREEN_FLASH_FRAMES = 0xFFF666;
constexpr uint32_t PAL_EFFECT_AUX_FRAME = 0xFFF668;
constexpr uint32_t PAL_EFFECT_AUX_DELAY = 0xFFF669;
constexpr uint32_t PALETTE_CYCLE_HOLD = 0xFFF72E;      // byte: nonzero holds the zone palette cycle (also partner_flag)
constexpr uint32_t WATER_ON = 0xFFF730;
constexpr uint32_t MENU_JOY_COPY = 0xFFF748;
constexpr uint32_t BOSS_ACTIVE = 0xFFF7AA;             // byte: non-zero while a boss fight runs
constexpr uint32_t LEVEL_OBJECT_FLAG_B = 0xFFF7C1;
constexpr uint32_t LEVEL_OBJECT_FLAG_C = 0xFFF7C3;
constexpr uint32_t EVENT_COUNTER = 0xFFFA88;
constexpr uint32_t WHITE_FADE_DELAY = 0xFFFACE;

constexpr uint32_t LEVEL_FRAME = 0xFFFE05;
constexpr uint32_t PLAYER_SPECIAL_STATE = 0xFFFE19;
constexpr uint32_t RAM_DECOMP_COUNT = 0xFFFF0E;
constexpr uint32_t RAM_DECOMP_SAVED = 0xFFFF10;        // $FFFF10-$FFFF3D
constexpr uint32_t RAM_DECOMP_DESCRIPTOR = 0xFFFF3E;
constexpr uint32_t RAM_DECOMP_JOBS = 0xFFFF40;         // $FFFF40-$FFFF5F
constexpr uint32_t MODULE_ART_STATE = 0xFFFF60;
constexpr uint32_t MODULE_ART_LAST_SIZE = 0xFFFF62;
constexpr uint32_t MODULE_ART_QUEUE = 0xFFFF64;        // $FFFF64-$FFFF7B
constexpr uint32_t MENU_STATE_B = 0xFFFF8B;
constexpr uint32_t BOOT_CONFIG = 0xFFFFAE;             // word: 0 = save data loaded and kept
constexpr uint32_t VBLANK_PROBE_COUNT = 0xFFFFD6;      // word
constexpr uint32_t CONSOLE_VERSION = 0xFFFFD8;         // byte
constexpr uint32_t PAUSE_STEP_KEYS = 0xFFFFE1;         // byte
constexpr uint32_t SPLIT_SCREEN = 0xFFFFE8;            // word
constexpr uint32_t VINT_VECTOR = 0xFFFFF0;             // JMP abs.l, 6 bytes
constexpr uint32_t HINT_VECTOR = 0xFFFFF6;             // JMP abs.l, 6 bytes
constexpr uint32_t HINT_VECTOR_TARGET = 0xFFFFF8;      // the target long of HINT_VECTOR

// ---- Devices behind the 68000 bus ----------------------------------------------------
constexpr uint32_t Z80_RAM = 0xA00000;
constexpr uint32_t SOUND_MAILBOX_FLAG = 0xA01C02;      // driver flag set at load (console bit 6)
constexpr uint32_t SOUND_MAILBOX_EXTRA = 0xA01C08;     // further command byte
constexpr uint32_t SOUND_MAILBOX_MUSIC = 0xA01C0A;     // music and driver commands
constexpr uint32_t SOUND_MAILBOX_SFX1 = 0xA01C0B;      // first sound-effect slot
constexpr uint32_t SOUND_MAILBOX_SFX2 = 0xA01C0C;      // second sound-effect slot
constexpr uint32_t SOUND_MAILBOX_PAUSE = 0xA01C10;     // 1 pause, 0x80 resume
constexpr uint32_t IO_PAD1_DATA = 0xA10003;
constexpr uint32_t IO_PAD2_DATA = 0xA10005;
constexpr uint32_t IO_PAD1_CTRL = 0xA10009;
constexpr uint32_t IO_PAD2_CTRL = 0xA1000B;
constexpr uint32_t IO_EXP_CTRL = 0xA1000D;
constexpr uint32_t Z80_BUS_REQUEST = 0xA11100;
constexpr uint32_t Z80_RESET = 0xA11200;
constexpr uint32_t SRAM_ENABLE = 0xA130F1;            // 1: save RAM mapped at 0x200000
constexpr uint32_t VDP_DATA = 0xC00000;
constexpr uint32_t VDP_CTRL = 0xC00004;
constexpr uint32_t PSG_PORT = 0xC00011;

// ---- Vertical-blank work --------------------------------------------------------------
constexpr uint32_t PLANE_BUFFER = 0xFF2000;            // 0x1000 words, sent to VRAM 0xC000 on request

// ---- Decompressors, load queues and palettes -----------------------------------------
constexpr uint32_t PLC_LIST_TABLE = 0x09238C;          // ROM: signed word offsets per list id
constexpr uint32_t PALETTE_TABLE = 0x0A872C;           // ROM: 8 bytes per palette id
constexpr uint32_t PLAYER_CONTROL_BYTE = 0xFFB02E;     // object slot 0, +$2E

// ---- Edit mode and the sprite count (read by the HUD update) ---------------------------
constexpr uint32_t EDIT_MODE = 0xFFFE08;               // word
constexpr uint32_t EDIT_MODE_ENABLE = 0xFFFFDA;        // word
constexpr uint32_t SPRITES_USED = 0xFFF62C;            // byte: sprite entries the builder wrote (also called sprites_left)
