// Work-RAM names of the stage flow: the title card, the end-of-act tally, the restart
// and area return records, the checkpoint posts, the zone gates and the end-of-play
// messages. Names common to every layer are in runtime/game_ram.h; the restart record
// fields that the level start reads are in game/level/ram.h.
#pragma once
#include <cstdint>

#include "runtime/game_ram.h"

// ---- Restart record and area return record ------------------------------------------------
constexpr uint32_t RETURN_CHECKPOINT = 0xFFFE49;       // byte: checkpoint_state when the level was left
// $FFFE4C/$FFFE4E/$FFFE56/$FFFE58 (return x, y, art tile, layer word): SAVED_P2_X/Y/ART/LAYER
constexpr uint32_t RETURN_RINGS = 0xFFFE50;            // word
constexpr uint32_t RETURN_LEVEL_TIME = 0xFFFE52;       // long
constexpr uint32_t RETURN_CAMERA_X = 0xFFFE5A;         // word
constexpr uint32_t RETURN_CAMERA_Y = 0xFFFE5C;         // word
constexpr uint32_t RETURN_WATER_LEVEL = 0xFFFE5E;      // word
constexpr uint32_t RETURN_WATER_PALETTE = 0xFFFE60;    // byte
constexpr uint32_t RETURN_RING_AWARD_FLAGS = 0xFFFE61; // byte
constexpr uint32_t RETURN_BOUNDS_ROUTINE = 0xFFFE64;   // byte

// ---- Zone title card and its elements ------------------------------------------------------
constexpr uint32_t OBJ_CARD_ELEMENTS_ALIVE = 0x30;     // word: elements created and not yet gone
constexpr uint32_t OBJ_CARD_EXIT_CLOCK = 0x32;         // word: frames since the hold ended
constexpr uint32_t OBJ_CARD_ELEMENTS_MOVING = 0x34;    // word: an element still sliding in writes $FF to its byte
constexpr uint32_t OBJ_CARD_ACT_CHANGE = 0x3E;         // word: nonzero for a card created during play
constexpr uint32_t OBJ_CARD_SHORT = 0x44;              // byte: one-element card
constexpr uint32_t OBJ_CARD_BUSY = 0x48;               // word: nonzero until the elements are in place
constexpr uint32_t OBJ_ELEMENT_EXIT_RIGHT = 0x05;      // byte, tally elements: nonzero leaves to the right
constexpr uint32_t OBJ_ELEMENT_EXIT_DELAY = 0x28;      // byte: exit_clock value from which the element leaves
constexpr uint32_t OBJ_ELEMENT_TARGET = 0x46;          // word: position where the slide in stops
constexpr uint32_t OBJ_ELEMENT_OWNER = 0x48;           // word: low word of the owner's slot address

// ---- End-of-act tally -------------------------------------------------------------------------
constexpr uint32_t OBJ_TALLY_ACT2 = 0x2C;              // word: $FFFF when the act 2 number art was chosen
constexpr uint32_t TIME_BONUS = 0xFFF7D2;              // word
constexpr uint32_t RING_BONUS = 0xFFF7D4;              // word
constexpr uint32_t TALLY_TOTAL = 0xFFFF8E;             // word
constexpr uint32_t BCD_RESULT = 0xFFEF40;              // long: six BCD digits in the low three bytes
