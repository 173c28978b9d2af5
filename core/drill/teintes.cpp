#include "drill/teintes.h"

CouleurRvb CouleurEvaluation(bool juste, Theme theme) {
    if (theme == Theme::Sombre) return juste ? CouleurRvb{86, 211, 100} : CouleurRvb{255, 123, 114};
    return juste ? CouleurRvb{19, 115, 51} : CouleurRvb{197, 34, 31};
}

CouleurRvb CouleurMarque(Theme theme) {
    return theme == Theme::Sombre ? CouleurRvb{255, 138, 128} : CouleurRvb{179, 38, 30};
}

TeintesReussite TeintesDuTaux(CouleurReussite couleur, Theme theme) {
    const bool sombre = theme == Theme::Sombre;
    CouleurRvb fond;
    switch (couleur) {
        case CouleurReussite::Rouge:
            fond = sombre ? CouleurRvb{142, 27, 27} : CouleurRvb{244, 199, 195};
            break;
        case CouleurReussite::Jaune:
            fond = sombre ? CouleurRvb{107, 90, 0} : CouleurRvb{255, 242, 168};
            break;
        case CouleurReussite::Vert:
            fond = sombre ? CouleurRvb{30, 107, 52} : CouleurRvb{183, 225, 205};
            break;
    }
    return {fond, TexteLisibleSur(fond)};
}
