#include "game/gameplay/Answer.h"

bool Answer::IsCorrectAnswer() const { return correct->activeSelf(); }

void Answer::UpdateMark(bool isCorrect) {
  correct->SetActive(isCorrect);
  wrong->SetActive(!isCorrect);
}

// A screen opened for a new book shows no marks yet.
void Answer::OnEnable() {
  correct->SetActive(false);
  wrong->SetActive(false);
}
