// The drill-file dialog's other ways out: the worksheet saved as PDF, or printed.
#pragma once

class QCheckBox;
class QFileDialog;

// The results of the dialog besides Accepted (the two text files) and Rejected.
enum ChoixFichierExercice { ChoixPdf = 2, ChoixImprimer = 3 };

// Adds "Enregistrer en PDF…" (btPdf) and "Imprimer…" (btImprimer) beside the dialog's own
// buttons; each closes the dialog with its result. The dialog must not be the native one.
void AjouterChoixImpression(QFileDialog& dialogue);

// Adds the check box "Écrire aussi la dictée (WAV)" (cbDictee) under the dialog's fields,
// disabled with a tooltip that says why when the speech synthesizer is missing.
QCheckBox* AjouterChoixDictee(QFileDialog& dialogue);
