// Message-box styles and answers, with the numbers the program has always
// used, so that callers in every layer speak one vocabulary.
#pragma once

constexpr long MB_OK = 0x0;
constexpr long MB_OKCANCEL = 0x1;
constexpr long MB_YESNOCANCEL = 0x3;
constexpr long MB_YESNO = 0x4;
constexpr long MB_TYPEMASK = 0xF;
constexpr long MB_ICONERROR = 0x10;
constexpr long MB_ICONQUESTION = 0x20;
constexpr long MB_ICONWARNING = 0x30;
constexpr long MB_ICONINFORMATION = 0x40;
constexpr long MB_ICONMASK = 0xF0;
constexpr long MB_DEFBUTTON1 = 0x000;
constexpr long MB_DEFBUTTON2 = 0x100;
constexpr long MB_DEFBUTTON3 = 0x200;
constexpr long MB_DEFMASK = 0xF00;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
