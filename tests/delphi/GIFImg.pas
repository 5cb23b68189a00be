{$MODE DELPHIUNICODE}
{ Delphi's unit GIFImg (Vcl.Imaging.GIFImg) stands empty here: VBForms names it
  under Delphi only to register its picture class for the .dfm files, for
  the check that compiles those branches with Free Pascal on Linux. Never
  part of a converted project. }
unit GIFImg;

interface

implementation

end.
