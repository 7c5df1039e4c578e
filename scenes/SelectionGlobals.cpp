/*
 * Defines the shared choice, zero or empty until the learner chooses.
 */
#include "scenes/SelectionGlobals.h"

int iGrade = 0;
int iLevelSum = 0;
int iLevel = 0;
int wordIndex = 0;
std::string strGrde;
