/*
 * Copies LeftCharsView's prefix into an owned string, sharing its rule.
 */
#include "Unit_Sorvek_Function.h"

std::u16string LeftChars(std::u16string_view Text, std::uint16_t Count) {
  return std::u16string(quorravel::LeftCharsView(Text, Count));
}
