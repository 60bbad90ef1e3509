// The release calendars of the shops and of the job vacancies. Their
// schedules arrive with the shops and the jobs.
#include "screen/play.h"

void Tmenu::devt1Timer() {}
void Tmenu::devt2Timer() {}
void Tmenu::devt3Timer() {}
void Tmenu::soft1Timer() {}
void Tmenu::soft2Timer() {}
void Tmenu::tworkTimer() {}
