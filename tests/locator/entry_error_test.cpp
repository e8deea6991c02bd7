/*
 * Pins the numbers of the entry error codes and the exact text of their messages and title, so
 * changing any of them fails here.
 */
#include "locator/entry_error.hpp"

#include <gtest/gtest.h>

namespace tessera {
namespace {

TEST(EntryErrorTest, CodesCarryTheirNumbersAndMessages) {
    EXPECT_EQ(static_cast<int>(EntryErrorCode::IllegalCharacter), 10);
    EXPECT_EQ(static_cast<int>(EntryErrorCode::OutOfRange), 20);
    EXPECT_EQ(EntryErrorMessage(EntryErrorCode::IllegalCharacter),
              "Illegal Input Character - Must be a digit.");
    EXPECT_EQ(EntryErrorMessage(EntryErrorCode::OutOfRange),
              "Illegal Input Value - Out of Valid Range.");
    // The leading space is part of the expected title.
    EXPECT_EQ(InputErrorTitle, " Input Error");
}

} // namespace
} // namespace tessera
