// Zone 9 act 2 background sprite: a large sprite of the far background, placed on the
// screen by the act's parallax routine; its art is queued the first time it is placed,
// and it is shown only while its x is not 0. Not made in the third player mode.
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE9_ACT2_SPRITE_MAPPINGS = 0x05719E;
static constexpr uint32_t ZONE9_ACT2_SPRITE_ART = 0x15A112;    // ROM: module art, to VRAM 0x73E0
static constexpr uint32_t ART_QUEUED = 0x2E;                   // byte: 0xFF once the art is queued

// First run: gone in the third player mode, else set up.
static uint32_t sprite_setup(uint32_t entry) {
    switch (entry) {
    case 0x057130: goto loc_057130;
    }
loc_05711E:
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_057130;                       // BNE.S loc_057130
    clr_w_m(ZONE9_ACT2_SPRITE_SLOT);                charge(16);  // CLR.W ($EED8).w
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_057130:
    move_l_m(0x057156, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$057156,(A0)
    move_b_m(0x40, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$40,6(A0)
    move_b_m(0x50, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$50,7(A0)
    move_w_m(0x0380, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$380,8(A0)
    move_w_m(0x639F, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$639F,$A(A0)
    move_l_m(ZONE9_ACT2_SPRITE_MAPPINGS, A0 + OBJ_MAPPINGS); charge(24); // MOVE.L #$05719E,$C(A0)
    FALL_THROUGH(0x057156);
}
uint32_t func_05711E(uint32_t) { return sprite_setup(0x05711E); }
uint32_t func_057130(uint32_t) { return sprite_setup(0x057130); }

// Every frame: the art queued when the sprite is first placed, shown while x is not 0.
static uint32_t sprite_frame(uint32_t entry) {
    switch (entry) {
    case 0x057176: goto loc_057176;
    case 0x057182: goto loc_057182;
    }
loc_057156:
    tst_w(read16(A0 + ART_QUEUED));                 charge(12);  // TST.W $2E(A0)
    charge(10); if (!Z()) goto loc_057176;                       // BNE.S loc_057176
    tst_w(read16(A0 + OBJ_X));                      charge(12);  // TST.W $10(A0)
    charge(8); if (Z()) goto loc_057182;                         // BEQ.S loc_057182
    movea_l(ZONE9_ACT2_SPRITE_ART, A1);             charge(12);  // LEA ($15A112).l,A1
    move_w(0x73E0, D2);                             charge(8);   // MOVE.W #$73E0,D2
    JSR(0x057172, func_001AD2, 20);                              // JSR ($001AD2).l
    scc_m(true, A0 + ART_QUEUED);                   charge(16);  // ST $2E(A0)
loc_057176:
    tst_w(read16(A0 + OBJ_X));                      charge(12);  // TST.W $10(A0)
    charge(8); if (Z()) goto loc_057182;                         // BEQ.S loc_057182
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_057182:
    RTS();                                                       // RTS
}
uint32_t func_057156(uint32_t) { return sprite_frame(0x057156); }
uint32_t func_057176(uint32_t) { return sprite_frame(0x057176); }
uint32_t func_057182(uint32_t) { return sprite_frame(0x057182); }
