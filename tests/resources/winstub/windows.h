/* The few Windows SDK constants quorravel.rc uses, with their SDK values, so
   that the cross resource compiler can check the .rc without the SDK. */
#define VOS__WINDOWS32 0x00000004L
#define VFT_APP 0x00000001L
#define VFT2_UNKNOWN 0x00000000L
#define RT_MANIFEST 24
