// Letters as the keyboard has them: case folding for Latin and Cyrillic, and the letter on the
// same key in the other layout. Below both the key codes and the text helpers.
#pragma once

// Lower case for Latin and Cyrillic (Ё included); other characters unchanged.
char32_t FoldCase(char32_t ch);
// The letter on the same key in the other layout (Latin QWERTY / Russian ЙЦУКЕН), lower case;
// 0 when the key has none.
char32_t SameKeyLetter(char32_t ch);
