#pragma once

#include <string>

// The learner's choice, handed from the main menu to the chapter grid and the spelling game.
// They live for the whole process and are never saved.
extern int iGrade;           // bank type of the chosen level, 1 to 12
extern int iLevelSum;        // number of chapters the chapter grid offers
extern int iLevel;           // chosen chapter, from 1
extern int wordIndex;        // index of the next word in the chapter, from 0
extern std::string strGrde;  // English caption of the chosen level
