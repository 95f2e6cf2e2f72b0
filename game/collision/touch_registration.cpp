// Registering a touchable object: every object that a player can touch adds itself to the
// touch list once per frame (a byte count word, then the low words of the slots, at most 63
// entries). The players' touch response scans the list; slot 2 empties it each frame.
#include "game/level/ram.h"
#include "runtime/translated.h"

// Add the object in A0 to the touch list unless it is full (count 0x7E): A1 = the new
// entry, or the list's count word when full. D0 and the other registers are kept.
uint32_t func_01040C(uint32_t) {
    movea_w(TOUCH_LIST, A1);                        charge(8);   // LEA ($E380).w,A1
    cmp_w(0x007E, read16(A1));                      charge(12);  // CMPI.W #$7E,(A1)
    charge(10); if (!C()) goto full;                             // BCC.S full
    add_w_m(2, A1);                                 charge(12);  // ADDQ.W #2,(A1)
    adda_w(read16(A1), A1);                         charge(12);  // ADDA.W (A1),A1
    move_w_m(A0, A1);                               charge(8);   // MOVE.W A0,(A1)
full:
    RTS();                                                       // RTS
}
