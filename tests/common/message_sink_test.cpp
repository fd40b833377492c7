/*
 * Covers the path of a message from ShowMessage to the sink a TScopedSink has put in place, and
 * the plain text left once the control marks are dropped.
 */
#include "common/message_sink.h"

#include <gtest/gtest.h>

#include "recording_sink.h"

namespace {

TEST(MessageSinkTest, FlattenDropsCentringMarksAndJoinsLines) {
  EXPECT_EQ(FlattenMessage("\r\x03Первая строка\r\x03Вторая"), "Первая строка Вторая");
  EXPECT_EQ(FlattenMessage("\r\r\x03ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?"), "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?");
}

TEST(MessageSinkTest, RecordingSinkAnswersFromItsScript) {
  TRecordingSink sink;
  sink.Answers = {cmNo};
  TScopedSink scoped(&sink);
  EXPECT_EQ(ShowMessage("\x03Вопрос %s?", 0x0300, {"1"}), cmNo);
  // The script held a single answer, so this question falls back to cmCancel, while the plain
  // message with options 0x0401 gets cmOK.
  EXPECT_EQ(ShowMessage("\x03Вопрос?", 0x0300), cmCancel);
  EXPECT_EQ(ShowMessage("\x03Ошибка", 0x0401), cmOK);
  ASSERT_EQ(sink.Messages.size(), 3u);
  EXPECT_EQ(sink.Messages[0].Text, "\x03Вопрос 1?");
  EXPECT_EQ(sink.Messages[2].Options, 0x0401);
}

TEST(MessageSinkTest, StderrSinkCancelsQuestions) {
  TStderrSink sink;
  testing::internal::CaptureStderr();
  EXPECT_EQ(sink.Message("\r\x03%s", {"Нет файла"}, 0x0401), cmOK);
  EXPECT_EQ(sink.Message("\x03Да или нет?", {}, 0x0300), cmCancel);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Нет файла\nДа или нет?\n");
}

}  // namespace
