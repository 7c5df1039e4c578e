"""The content tool's review logic: ECDICT's odd letters become the banks' style,
and the consonant cross-check against CMUdict finds ECDICT's known errors while
letting British against American vowels, r and yod pass."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

import bankcontent  # noqa: E402


class Normalise(unittest.TestCase):
    CASES = [
        ("'kʌlә", "'kʌlə"),          # Cyrillic schwa
        ("hєə", "hεə"),              # Cyrillic ye for the Greek epsilon
        ("'bɒdi", "'bɔdi"),
        ("'^rænpɑ:", "'grænpɑ:"),
        ("ˈwɔːtəˌmelən", "'wɔ:tə,melən"),
        (".kæŋgə'ru:", ",kæŋgə'ru:"),
        ("θis", "θis"),              # the Greek theta stays
    ]

    def test_writes_the_bank_style(self):
        for ecdict, expected in self.CASES:
            with self.subTest(ecdict):
                self.assertEqual(bankcontent.normalise(ecdict), expected)


class ConsonantCheck(unittest.TestCase):
    CASES = [
        ("θis", ["DH IH1 S", "DH IH0 S"], False),   # ECDICT's "this"
        ("ʃʌʃ", ["SH AH1 T"], False),              # ECDICT's "shut"
        ("'pengwin", ["P EH1 NG G W AH0 N"], False),
        ("'kʌlə", ["K AH1 L ER0"], True),
        ("kɑ:", ["K AA1 R"], True),
        ("dʒi'rɑ:f", ["JH ER0 AE1 F"], True),
        ("nju:", ["N UW1", "N Y UW1"], True),
        ("'biljən", ["B IH1 L Y AH0 N"], True),    # a yod that both keep
        ("'bilən", ["B IH1 L Y AH0 N"], False),
        ("'grænpɑ:, 'grændpɑ:", ["G R AE1 N D P AA2"], True),
        ("tʃest", ["CH EH1 S T"], True),
    ]

    def test_agrees_by_consonants(self):
        for transcription, pronunciations, expected in self.CASES:
            with self.subTest(transcription):
                self.assertEqual(bankcontent.agrees(transcription, pronunciations), expected)


class DraftGloss(unittest.TestCase):
    def test_first_two_senses_without_part_of_speech(self):
        self.assertEqual(bankcontent.draft_gloss("n. 颜色, 面色, 颜料\nvt. 把...涂上颜色"), "颜色；面色")
        self.assertEqual(bankcontent.draft_gloss("n. 香蕉"), "香蕉")


if __name__ == "__main__":
    unittest.main()
