// The key texts and shared screen texts of both interactive programs.
#include "interactive/startup/text_constants.h"

#include "datafile/data_file.h"
#include "interactive/number_text.h"

namespace zel::interactive {

std::string ExtendedKey(unsigned char scanCode) {
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

std::string EndingKey(int charCode, int scanCode) {
  if (charCode == 0) return ExtendedKey(static_cast<unsigned char>(scanCode));
  return std::string(1, static_cast<char>(charCode));
}

namespace {

std::string Char(unsigned char code) { return std::string(1, static_cast<char>(code)); }

void BuildKeyTexts(KeyTexts& k) {
  k.KeyEnter = Char(13);
  k.KeyEsc = Char(27);
  k.KeyBksp = Char(8);
  k.KeyUp = ExtendedKey('H');
  k.KeyDown = ExtendedKey('P');
  k.KeyLeft = ExtendedKey('K');
  k.KeyRight = ExtendedKey('M');
  k.KeyHome = ExtendedKey('G');
  k.KeyEnd = ExtendedKey('O');
  k.KeyPgUp = ExtendedKey('I');
  k.KeyPgDn = ExtendedKey('Q');
  k.KeyIns = ExtendedKey('R');
  k.KeyDel = ExtendedKey('S');
  k.KeyCtrlIns = ExtendedKey(146);
  k.KeyHelp = "?";
}

}  // namespace

void BuildTextConstants(SharedItems& d) {
  BuildKeyTexts(d.keys);
  TextConstants& t = d.text;
  t.BlankText = " ";
  t.NulText = Char(0);
  t.AnswerYes = "Y";
  t.AnswerNo = "N";
  t.ZeroValueText = "0.0";
  t.SlashText = "/";
  t.BackslashText = "\\";
  t.PointText = ".";
  t.MetricMark = Char(static_cast<unsigned char>(datafile::kMetricMark));
  t.GlyphRight = Char(16);
  t.GlyphLeft = Char(17);
  t.ArrowUp = Char(24);
  t.ArrowDown = Char(25);
  t.ArrowRight = Char(26);
  t.ArrowLeft = Char(27);
  t.QuoteText = Char(34);
  t.PlusText = Char(43);
  for (int i = 1; i <= 9; ++i) t.BoxChar(i) = Char(kBoxCodes[i - 1]);
  t.HintAnyKey = "Press any key to continue.";
  t.HintEscMenu = "Press Esc to return to MAIN MENU.";
  t.HintHelp = "Type ? for HELP.";
  t.HintMoveKeys = "Use " + t.ArrowUp + " " + t.ArrowDown + " " + t.ArrowRight + " " +
                   t.ArrowLeft + " arrow keys or Home, End, PgUp, PgDn to move cursor.";
  // " 1" .. " 9" are the signed number texts, then the two digits.
  for (int g = 1; g <= kGeoLimit; ++g)
    d.GeoNumberText(g) = g <= 9 ? SignedNumberText(g) : NumberText(g);
}

}  // namespace zel::interactive
