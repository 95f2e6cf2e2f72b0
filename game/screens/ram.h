// Work-RAM names of the title screen's picture sequence.
#pragma once
#include <cstdint>

constexpr uint32_t TITLE_BACK_BUFFER = 0xFFFFBC;       // byte: 0 = next picture to 0xC000, else 0xE000
constexpr uint32_t TITLE_FLIP_TIMER = 0xFFFFBD;        // byte: blanks until the next flip
constexpr uint32_t TITLE_SEQUENCE_INDEX = 0xFFFFBE;    // word: next entry of the picture sequence
