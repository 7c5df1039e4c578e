/*
 * Checks xmlNestingWithin, which tells from the raw text whether dictionaries and arrays nest
 * deeper than a given limit. False means either too many levels or text it won't judge, such as an
 * unterminated comment. Where text is ambiguous the count leans towards refusal: closing tags
 * inside comments, quotes or CDATA free no level, while opening tags inside a comment still take
 * one.
 */
#include "engine/files/XmlNesting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace engine {
namespace {

struct NestingCase {
  std::string name;
  std::string xml;
  bool withinTwo;  // whether the nesting stays within two levels
};

void PrintTo(const NestingCase& testCase, std::ostream* out) { *out << testCase.name; }

class XmlNesting : public ::testing::TestWithParam<NestingCase> {};

// With a limit of 2, each case stays short enough to count by hand.
TEST_P(XmlNesting, CountsLevelsAsLibplistNestsThem) {
  EXPECT_EQ(xmlNestingWithin(GetParam().xml, 2), GetParam().withinTwo);
}

// In CommentHidesNoClosingTag the levels go 1, 2, then 3, as <array/> adds none; counting the
// closing tag in the comment would leave the peak at 2. StrayClosingTagsMakeNoRoom needs a count
// that stops at 0: dropping to -3 first would let three arrays through. In UnterminatedTagRefused
// the open quote swallows the '>', so the tag has no end.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlNesting,
    ::testing::Values(
        NestingCase{"Flat", "<plist><dict><key>a</key><integer>1</integer></dict></plist>", true},
        NestingCase{"TwoLevels", "<plist><dict><key>a</key><array></array></dict></plist>", true},
        NestingCase{"ThreeLevels", "<plist><dict><array><dict></dict></array></dict></plist>", false},
        NestingCase{"SiblingsDoNotAddUp", "<plist><array><array></array><array></array><dict/></array></plist>", true},
        NestingCase{"SelfClosingOpensNothing", "<plist><array><array><dict/></array></array></plist>", true},
        NestingCase{"SpaceBeforeSlashStillSelfClosing", "<plist><array><array><dict /></array></array></plist>", true},
        NestingCase{"ClosingTagWithSpace", "<plist><array><array></array ><array></array></array></plist>", true},
        NestingCase{"CommentHidesNoClosingTag", "<plist><array><!-- </array> --><array><array/><array>", false},
        NestingCase{"QuotedAttributeHidesNoClosingTag", "<plist><array x=\"></array>\"><array y='</array>'><array>",
                    false},
        NestingCase{"CdataHidesNoClosingTag", "<plist><array><string><![CDATA[</array>]]></string><array><array>",
                    false},
        NestingCase{"ProcessingInstructionHidesNoClosingTag", "<plist><array><? </array> ?><array><array>", false},
        NestingCase{"OpeningInsideCommentStillCounts", "<plist><array><!-- <array><array> --></array></plist>", false},
        NestingCase{"StrayClosingTagsMakeNoRoom", "</array></array></dict><array><array><array>", false},
        NestingCase{"LongerTagNameCountsAsOpening", "<plist><arrayx><dictionary><array>", false},
        NestingCase{"DoctypeWithQuotedBracket",
                    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x[y\"><plist><dict/></plist>", true},
        NestingCase{"DoctypeWithInternalSubsetRefused",
                    "<!DOCTYPE plist [<!ENTITY e \"</array>\">]><plist><dict/></plist>", false},
        NestingCase{"UnterminatedCommentRefused", "<plist><dict><!-- </dict>", false},
        NestingCase{"UnterminatedTagRefused", "<plist><dict x=\">", false},
        NestingCase{"NoMarkupAtAll", "just text", true}),
    [](const ::testing::TestParamInfo<NestingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
