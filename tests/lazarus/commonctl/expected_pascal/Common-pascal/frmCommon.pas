{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmCommon;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, ComCtrls, ImgList, FileCtrl, Grids, VBRuntime, VBForms;

type
  TfrmCommon = class(TVBForm)
    dlgFile: TVBCommonDialog;
    imlIcons: TImageList;
    cmdOpen: TButton;
    prgDone: TProgressBar;
    sldLevel: TTrackBar;
    tabPages: TTabControl;
    tvwKinds: TTreeView;
    lvwFiles: TListView;
    grdCells: TStringGrid;
    rtfNote: TMemo;
    tbrMain: TVBToolbar;
    updCount: TUpDown;
    dirTree: TVBDirListBox;
    filTree: TFileListBox;
    cboSites: TComboBox;
    tabBook: TVBSSTab;
    txtTwo: TEdit;
    lblOne: TLabel;
    sbrInfo: TStatusBar;
    procedure FormCreate(Sender: TObject);
    procedure sldLevelChange(Sender: TObject);
    procedure tbrMainButtonClick(Sender: TObject);
    procedure updCountClick(Sender: TObject; Button: TUDBtnType);
    procedure dirTreePathChange(Sender: TObject);
    procedure tabBookChange(Sender: TObject);
    procedure lvwFilesColumnClick(Sender: TObject; Column: TListColumn);
    procedure tabPagesChange(Sender: TObject);
    procedure tvwKindsSelectionChanged(Sender: TObject);
    procedure cmdOpenClick(Sender: TObject);
    procedure FormClose(Sender: TObject; var CloseAction: TCloseAction);
  end;

var
  frmCommon: TfrmCommon;

/// The form, made on first use.
function frmCommon__Form: TfrmCommon;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure Note(const Text: string); forward;
procedure Form_Load; forward;
procedure sldLevel_Change; forward;
procedure tbrMain_ButtonClick(const Button: Variant); forward;
procedure updCount_Change; forward;
procedure dirTree_Change; forward;
procedure tabBook_Click(PreviousTab: SmallInt); forward;
procedure lvwFiles_ColumnClick(const ColumnHeader: Variant); forward;
procedure tabPages_Click; forward;
procedure tvwKinds_NodeClick(const Node: Variant); forward;
procedure cmdOpen_Click; forward;
procedure Form_Unload(Cancel: SmallInt); forward;

// What the program sees of its controls, one line each, into events.txt.
procedure Note(const Text: string);
var
  f: SmallInt;
begin
  f := VBFreeFile;
  VBOpen(f, VBAppPath + '\events.txt', vbModeAppend);
  VBPrintFile(f, [Text], '');
  VBClose([f]);
end;

procedure Form_Load;
label
  _X;
var
  n: Variant;
  itm: Variant;
  r: LongInt;
  c: LongInt;
  f: SmallInt;
  _t1: Variant;
  _t2: Variant;
  _t3: Variant;
  _t4: Variant;
  _t5: Variant;
  _t6: Variant;
  _t7: Variant;
  _t8: Variant;
  _t9: Variant;
  _t10: Variant;
  _t11: Variant;
  _t12: Variant;
  _t13: Variant;
  _t14: Variant;
  _t15: Variant;
  _t16: Variant;
  _t17: Variant;
  _t18: Variant;
  _t19: Variant;
  _t20: Variant;
  _t21: Variant;
  _t22: LongInt;
  _t23: Variant;
  _t24: Variant;
  _t25: LongInt;
  _t26: Boolean;
  _t27: Variant;
  _t28: Variant;
  _t29: Variant;
  _t30: Variant;
  _t31: Variant;
  _t32: LongInt;
  _t33: Boolean;
  _t34: LongInt;
  _t35: Boolean;
  _t36: Variant;
  _t37: Variant;
  _t38: Variant;
  _t39: Variant;
  _t40: Variant;
  _t41: Variant;
  _t42: Variant;
  _t43: Variant;
  _t44: Variant;
  _t45: Variant;
  _t46: Variant;
  _t47: Variant;
  _t48: Variant;
  _t49: Variant;
  _t50: Variant;
  _t51: Variant;
  _eh: TVBErrScope;
begin
  r := 0;
  c := 0;
  f := 0;
  VBErrInit(_eh);
  try
    frmCommon.prgDone.Position := 50;
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    Note('progress ' + VBCStr(frmCommon.prgDone.Position) + ' of ' + VBCStr(frmCommon.prgDone.Max));
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  try
    Note('slider ' + VBCStr(frmCommon.sldLevel.Position) + ' to ' + VBCStr(frmCommon.sldLevel.Max));
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  // Tabs: two from the form, one added; they count from 1.
  try
    VBLate(VBTabs(frmCommon.tabPages), 'Add', vbCallMethod, [VBMissing, 'third', 'Third']);
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  try
    try
      _t1 := VBLate(VBTabs(frmCommon.tabPages), 'Count', vbCallGet, []);
      _t2 := VBLate(VBTabs(frmCommon.tabPages, SmallInt(3)), 'Caption', vbCallGet, []);
      _t3 := VBLate(VBTabs(frmCommon.tabPages, 'third'), 'Index', vbCallGet, []);
      _t4 := VBLate(VBSelectedTab(frmCommon.tabPages), 'Caption', vbCallGet, []);
      Note('tabs ' + VBConcatText(_t1) + ' ' + VBConcatText(_t2) + ' ' + VBConcatText(_t3) + ' ' + VBConcatText(_t4));
    finally
      _t1 := Unassigned;
      _t2 := Unassigned;
      _t3 := Unassigned;
      _t4 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  // A tree: a root with two children, and a second root before it.
  try
    try
      _t6 := VBLate(VBNodes(frmCommon.tvwKinds), 'Add', vbCallGet or vbCallMethod, [VBMissing, VBMissing, 'fruit', 'Fruit']);
      n := _t6;
    finally
      _t6 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  try
    VBLate(VBNodes(frmCommon.tvwKinds), 'Add', vbCallMethod, ['fruit', tvwChild, 'apple', 'Apple']);
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  try
    VBLate(VBNodes(frmCommon.tvwKinds), 'Add', vbCallMethod, [n, tvwChild, 'pear', 'Pear']);
  except
    on E: Exception do if not VBTrap(E, _eh, 8) then raise;
  end;
  try
    VBLate(VBNodes(frmCommon.tvwKinds), 'Add', vbCallMethod, ['fruit', tvwFirst, 'nuts', 'Nuts']);
  except
    on E: Exception do if not VBTrap(E, _eh, 9) then raise;
  end;
  try
    VBLate(n, 'Expanded', vbCallLet, [True]);
  except
    on E: Exception do if not VBTrap(E, _eh, 10) then raise;
  end;
  try
    try
      _t7 := VBLate(VBNodes(frmCommon.tvwKinds), 'Count', vbCallGet, []);
      _t8 := VBLate(n, 'Children', vbCallGet, []);
      _t9 := VBLate(VBNodes(frmCommon.tvwKinds, 'pear'), 'FullPath', vbCallGet, []);
      _t10 := VBLate(n, 'Child', vbCallGet, []);
      _t11 := VBLate(_t10, 'Text', vbCallGet, []);
      _t12 := VBLate(VBNodes(frmCommon.tvwKinds, 'apple'), 'Parent', vbCallGet, []);
      _t13 := VBLate(_t12, 'Key', vbCallGet, []);
      Note('nodes ' + VBConcatText(_t7) + ' ' + VBConcatText(_t8) + ' ' + VBConcatText(_t9) + ' ' + VBConcatText(_t11) + ' ' + VBConcatText(_t13));
    finally
      _t7 := Unassigned;
      _t8 := Unassigned;
      _t9 := Unassigned;
      _t10 := Unassigned;
      _t11 := Unassigned;
      _t12 := Unassigned;
      _t13 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 11) then raise;
  end;
  // A report: items with a sub-item each; a key given twice is 35602.
  try
    try
      _t15 := VBLate(VBListItems(frmCommon.lvwFiles), 'Add', vbCallGet or vbCallMethod, [VBMissing, 'a', 'alpha.txt']);
      itm := _t15;
    finally
      _t15 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 12) then raise;
  end;
  try
    VBLate(itm, 'SubItems', vbCallLet, [SmallInt(1), '12']);
  except
    on E: Exception do if not VBTrap(E, _eh, 13) then raise;
  end;
  try
    VBLate(VBListItems(frmCommon.lvwFiles), 'Add', vbCallMethod, [VBMissing, 'b', 'beta.txt']);
  except
    on E: Exception do if not VBTrap(E, _eh, 14) then raise;
  end;
  try
    VBLate(VBListItems(frmCommon.lvwFiles, 'b'), 'SubItems', vbCallLet, [SmallInt(1), '345']);
  except
    on E: Exception do if not VBTrap(E, _eh, 15) then raise;
  end;
  try
    VBLate(VBListItems(frmCommon.lvwFiles), 'Add', vbCallMethod, [SmallInt(1), 'z', 'zero.txt']);
  except
    on E: Exception do if not VBTrap(E, _eh, 16) then raise;
  end;
  VBOnError(_eh, -1);
  try
    VBLate(VBListItems(frmCommon.lvwFiles), 'Add', vbCallMethod, [VBMissing, 'a', 'again']);
  except
    on E: Exception do if not VBTrap(E, _eh, 17) then raise;
  end;
  try
    Note('duplicate key ' + VBCStr(Err.Number));
  except
    on E: Exception do if not VBTrap(E, _eh, 18) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 19) then raise;
  end;
  // The statement that raised is left whole, as Resume Next does.
  try
    try
      _t16 := VBLate(VBListItems(frmCommon.lvwFiles, 'nope'), 'Text', vbCallGet, []);
      Note('missing key ' + VBConcatText(_t16));
    finally
      _t16 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 20) then raise;
  end;
  try
    Note('missing key ' + VBCStr(Err.Number));
  except
    on E: Exception do if not VBTrap(E, _eh, 21) then raise;
  end;
  VBOnError(_eh, 0);
  try
    try
      _t17 := VBLate(VBListItems(frmCommon.lvwFiles), 'Count', vbCallGet, []);
      _t18 := VBLate(VBListItems(frmCommon.lvwFiles, SmallInt(1)), 'Text', vbCallGet, []);
      _t19 := VBLate(VBListItems(frmCommon.lvwFiles, SmallInt(2)), 'SubItems', vbCallGet or vbCallMethod, [SmallInt(1)]);
      _t20 := VBLate(VBColumnHeaders(frmCommon.lvwFiles, SmallInt(2)), 'Text', vbCallGet, []);
      _t21 := VBLate(VBColumnHeaders(frmCommon.lvwFiles), 'Count', vbCallGet, []);
      Note('items ' + VBConcatText(_t17) + ' ' + VBConcatText(_t18) + ' ' + VBConcatText(_t19) + ' ' + VBConcatText(_t20) + ' ' + VBConcatText(_t21));
    finally
      _t17 := Unassigned;
      _t18 := Unassigned;
      _t19 := Unassigned;
      _t20 := Unassigned;
      _t21 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 22) then raise;
  end;
  try
    _t23 := VBListItems(frmCommon.lvwFiles);
    _t22 := VBEachLow(_t23);
    _t25 := VBEachHigh(_t23);
    _t26 := True;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 23) then raise;
      _t26 := False;
    end;
  end;
  while _t26 and (_t22 <= _t25) do
  begin
    try
      _t24 := VBEachItem(_t23, _t22); itm := _t24; _t24 := Unassigned;
    except
      on E: Exception do if not VBTrap(E, _eh, 24) then raise;
    end;
    try
      try
        _t27 := VBLate(itm, 'Index', vbCallGet, []);
        _t28 := VBLate(itm, 'Key', vbCallGet, []);
        _t29 := VBLate(itm, 'Text', vbCallGet, []);
        Note('item ' + VBConcatText(_t27) + ' ' + VBConcatText(_t28) + ' ' + VBConcatText(_t29));
      finally
        _t27 := Unassigned;
        _t28 := Unassigned;
        _t29 := Unassigned;
      end;
    except
      on E: Exception do if not VBTrap(E, _eh, 25) then raise;
    end;
    _t22 := _t22 + 1;
  end;
  _t23 := Unassigned;
  // Sorted by the sub-item, down: the item held follows its place.
  try
    itm := VBListItems(frmCommon.lvwFiles, 'z');
  except
    on E: Exception do if not VBTrap(E, _eh, 26) then raise;
  end;
  try
    VBSetListSortKey(frmCommon.lvwFiles, 1);
  except
    on E: Exception do if not VBTrap(E, _eh, 27) then raise;
  end;
  try
    VBSetListSortOrder(frmCommon.lvwFiles, lvwDescending);
  except
    on E: Exception do if not VBTrap(E, _eh, 28) then raise;
  end;
  try
    VBSetListSorted(frmCommon.lvwFiles, True);
  except
    on E: Exception do if not VBTrap(E, _eh, 29) then raise;
  end;
  try
    try
      _t30 := VBLate(VBListItems(frmCommon.lvwFiles, SmallInt(1)), 'Text', vbCallGet, []);
      _t31 := VBLate(itm, 'Index', vbCallGet, []);
      Note('sorted ' + VBConcatText(_t30) + ' ' + VBConcatText(_t31) + ' ' + VBCStr(VBListSortKey(frmCommon.lvwFiles)));
    finally
      _t30 := Unassigned;
      _t31 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 30) then raise;
  end;
  // The grid: row 0 and column 0 are fixed; TextMatrix is (row, col).
  try
    _t32 := frmCommon.grdCells.RowCount - 1;
    r := 0;
    _t33 := True;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 31) then raise;
      _t33 := False;
    end;
  end;
  while _t33 and (r <= _t32) do
  begin
    try
      _t34 := frmCommon.grdCells.ColCount - 1;
      c := 0;
      _t35 := True;
    except
      on E: Exception do
      begin
        if not VBTrap(E, _eh, 32) then raise;
        _t35 := False;
      end;
    end;
    while _t35 and (c <= _t34) do
    begin
      try
        VBSetGridCell(frmCommon.grdCells, r, c, VBCStr(r) + ',' + VBCStr(c));
      except
        on E: Exception do if not VBTrap(E, _eh, 33) then raise;
      end;
      c := c + 1;
    end;
    r := r + 1;
  end;
  try
    frmCommon.grdCells.Row := 2;
  except
    on E: Exception do if not VBTrap(E, _eh, 34) then raise;
  end;
  try
    frmCommon.grdCells.Col := 1;
  except
    on E: Exception do if not VBTrap(E, _eh, 35) then raise;
  end;
  try
    Note('grid ' + VBCStr(frmCommon.grdCells.RowCount) + 'x' + VBCStr(frmCommon.grdCells.ColCount) + ' ' + VBGridCell(frmCommon.grdCells, frmCommon.grdCells.Row, frmCommon.grdCells.Col) + ' fixed ' + VBCStr(frmCommon.grdCells.FixedRows) + ' ' + VBCStr(frmCommon.grdCells.FixedCols));
  except
    on E: Exception do if not VBTrap(E, _eh, 36) then raise;
  end;
  try
    frmCommon.rtfNote.Text := 'Notes here';
  except
    on E: Exception do if not VBTrap(E, _eh, 37) then raise;
  end;
  try
    try
      _t36 := VBLate(VBListItems(frmCommon.lvwFiles), 'Count', vbCallGet, []);
      VBLate(VBPanels(frmCommon.sbrInfo, SmallInt(2)), 'Text', vbCallLet, ['Items: ' + VBConcatText(_t36)]);
    finally
      _t36 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 38) then raise;
  end;
  try
    try
      _t37 := VBLate(VBPanels(frmCommon.sbrInfo), 'Count', vbCallGet, []);
      _t38 := VBLate(VBPanels(frmCommon.sbrInfo, SmallInt(1)), 'Text', vbCallGet, []);
      _t39 := VBLate(VBPanels(frmCommon.sbrInfo, SmallInt(2)), 'Text', vbCallGet, []);
      Note('panels ' + VBConcatText(_t37) + ' ' + VBConcatText(_t38) + ' / ' + VBConcatText(_t39));
    finally
      _t37 := Unassigned;
      _t38 := Unassigned;
      _t39 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 39) then raise;
  end;
  try
    try
      _t40 := VBLate(VBListImages(frmCommon.imlIcons), 'Count', vbCallGet, []);
      Note('images ' + VBConcatText(_t40));
    finally
      _t40 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 40) then raise;
  end;
  // A picture added is drawn at the list's 16 x 16 pixels (HiMetric).
  try
    VBLate(VBListImages(frmCommon.imlIcons), 'Add', vbCallMethod, [VBMissing, 'dot', VBLoadPicture(VBAppPath + '\dot.bmp')]);
  except
    on E: Exception do if not VBTrap(E, _eh, 41) then raise;
  end;
  try
    try
      _t41 := VBLate(VBListImages(frmCommon.imlIcons), 'Count', vbCallGet, []);
      _t42 := VBLate(VBListImages(frmCommon.imlIcons, SmallInt(1)), 'Picture', vbCallGet, []);
      _t43 := VBLate(_t42, 'Width', vbCallGet, []);
      Note('images now ' + VBConcatText(_t41) + ' ' + VBConcatText(_t43));
    finally
      _t41 := Unassigned;
      _t42 := Unassigned;
      _t43 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 42) then raise;
  end;
  try
    Note('dialog ' + frmCommon.dlgFile.DialogTitle + ' ' + VBCStr(frmCommon.dlgFile.CancelError));
  except
    on E: Exception do if not VBTrap(E, _eh, 43) then raise;
  end;
  try
    VBLate(VBToolButtons(frmCommon.tbrMain, 'save'), 'ToolTipText', vbCallLet, ['Save it']);
  except
    on E: Exception do if not VBTrap(E, _eh, 44) then raise;
  end;
  try
    try
      _t44 := VBLate(VBToolButtons(frmCommon.tbrMain), 'Count', vbCallGet, []);
      _t45 := VBLate(VBToolButtons(frmCommon.tbrMain, SmallInt(3)), 'Caption', vbCallGet, []);
      _t46 := VBLate(VBToolButtons(frmCommon.tbrMain, SmallInt(3)), 'ToolTipText', vbCallGet, []);
      _t47 := VBLate(VBToolButtons(frmCommon.tbrMain, SmallInt(1)), 'Key', vbCallGet, []);
      Note('buttons ' + VBConcatText(_t44) + ' ' + VBConcatText(_t45) + ' ' + VBConcatText(_t46) + ' ' + VBConcatText(_t47));
    finally
      _t44 := Unassigned;
      _t45 := Unassigned;
      _t46 := Unassigned;
      _t47 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 45) then raise;
  end;
  try
    Note('updown ' + VBCStr(frmCommon.updCount.Position) + ' to ' + VBCStr(frmCommon.updCount.Max));
  except
    on E: Exception do if not VBTrap(E, _eh, 46) then raise;
  end;
  // A folder with two folders and a text file: the folder list shows
  // the folders, its Change sets the file list's Path.
  try
    VBMkDir(VBAppPath + '\tree');
  except
    on E: Exception do if not VBTrap(E, _eh, 47) then raise;
  end;
  try
    VBMkDir(VBAppPath + '\tree\beta');
  except
    on E: Exception do if not VBTrap(E, _eh, 48) then raise;
  end;
  try
    VBMkDir(VBAppPath + '\tree\alpha');
  except
    on E: Exception do if not VBTrap(E, _eh, 49) then raise;
  end;
  try
    f := VBFreeFile;
  except
    on E: Exception do if not VBTrap(E, _eh, 50) then raise;
  end;
  try
    VBOpen(f, VBAppPath + '\tree\notes.txt', vbModeOutput);
  except
    on E: Exception do if not VBTrap(E, _eh, 51) then raise;
  end;
  try
    VBClose([f]);
  except
    on E: Exception do if not VBTrap(E, _eh, 52) then raise;
  end;
  try
    frmCommon.dirTree.Path := VBAppPath + '\tree';
  except
    on E: Exception do if not VBTrap(E, _eh, 53) then raise;
  end;
  try
    VBLate(VBComboItems(frmCommon.cboSites), 'Add', vbCallMethod, [VBMissing, 'g', 'gamma']);
  except
    on E: Exception do if not VBTrap(E, _eh, 54) then raise;
  end;
  try
    VBLate(VBComboItems(frmCommon.cboSites), 'Add', vbCallMethod, [SmallInt(1), 'a', 'alpha']);
  except
    on E: Exception do if not VBTrap(E, _eh, 55) then raise;
  end;
  try
    try
      _t48 := VBLate(VBComboItems(frmCommon.cboSites), 'Count', vbCallGet, []);
      _t49 := VBLate(VBComboItems(frmCommon.cboSites, 'g'), 'Index', vbCallGet, []);
      _t50 := VBLate(VBComboItems(frmCommon.cboSites, SmallInt(1)), 'Text', vbCallGet, []);
      Note('combo ' + frmCommon.cboSites.Text + ' ' + VBConcatText(_t48) + ' ' + VBConcatText(_t49) + ' ' + VBConcatText(_t50));
    finally
      _t48 := Unassigned;
      _t49 := Unassigned;
      _t50 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 56) then raise;
  end;
  try
    VBSetComboSelected(frmCommon.cboSites, VBComboItems(frmCommon.cboSites, 'g'));
  except
    on E: Exception do if not VBTrap(E, _eh, 57) then raise;
  end;
  try
    try
      _t51 := VBLate(VBComboSelected(frmCommon.cboSites), 'Key', vbCallGet, []);
      Note('combo now ' + frmCommon.cboSites.Text + ' ' + VBConcatText(_t51));
    finally
      _t51 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 58) then raise;
  end;
  try
    Note('sstab ' + VBCStr(frmCommon.tabBook.Tabs.Count) + ' ' + VBCStr(frmCommon.tabBook.TabIndex) + ' ' + VBTabCaption(frmCommon.tabBook, frmCommon.tabBook.TabIndex) + ' ' + VBCStr(frmCommon.lblOne.Visible) + ' ' + VBCStr(frmCommon.txtTwo.Visible));
  except
    on E: Exception do if not VBTrap(E, _eh, 59) then raise;
  end;
  try
    Note('folders ' + VBCStr(frmCommon.dirTree.Items.Count) + ' ' + VBMid(frmCommon.dirTree.VBList(0), VBLen(frmCommon.dirTree.VBList(-1)) + 2) + ' ' + VBCStr(frmCommon.filTree.Items.Count) + ' ' + VBListItem(frmCommon.filTree.Items, 0));
  except
    on E: Exception do if not VBTrap(E, _eh, 60) then raise;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

procedure sldLevel_Change;
begin
  frmCommon.prgDone.Position := frmCommon.sldLevel.Position * 10;
  Note('slider now ' + VBCStr(frmCommon.sldLevel.Position) + ' progress ' + VBCStr(frmCommon.prgDone.Position));
end;

procedure tbrMain_ButtonClick(const Button: Variant);
var
  _t1: Variant;
  _t2: Variant;
begin
  try
    _t1 := VBLate(Button, 'Index', vbCallGet, []);
    _t2 := VBLate(Button, 'Key', vbCallGet, []);
    Note('button ' + VBConcatText(_t1) + ' ' + VBConcatText(_t2));
  finally
    _t1 := Unassigned;
    _t2 := Unassigned;
  end;
end;

procedure updCount_Change;
begin
  Note('updown now ' + VBCStr(frmCommon.updCount.Position));
end;

procedure dirTree_Change;
begin
  VBSetFilePath(frmCommon.filTree, frmCommon.dirTree.Path);
end;

procedure tabBook_Click(PreviousTab: SmallInt);
begin
  Note('sstab from ' + VBCStr(PreviousTab) + ' to ' + VBCStr(frmCommon.tabBook.TabIndex) + ' ' + VBTabCaption(frmCommon.tabBook, frmCommon.tabBook.TabIndex) + ' ' + VBCStr(frmCommon.lblOne.Visible) + ' ' + VBCStr(frmCommon.txtTwo.Visible) + ' ' + VBCStr(VarAsType(VBGetLeft(frmCommon.txtTwo), varSingle)));
end;

procedure lvwFiles_ColumnClick(const ColumnHeader: Variant);
var
  _t1: Variant;
  _t2: Variant;
  _t3: Variant;
begin
  try
    _t1 := VBLate(ColumnHeader, 'Index', vbCallGet, []);
    VBSetListSortKey(frmCommon.lvwFiles, VBCInt(VBVarSub(_t1, SmallInt(1))));
  finally
    _t1 := Unassigned;
  end;
  VBSetListSortOrder(frmCommon.lvwFiles, lvwAscending);
  try
    _t2 := VBLate(ColumnHeader, 'Text', vbCallGet, []);
    _t3 := VBLate(VBListItems(frmCommon.lvwFiles, SmallInt(1)), 'Text', vbCallGet, []);
    Note('column ' + VBConcatText(_t2) + ' first ' + VBConcatText(_t3));
  finally
    _t2 := Unassigned;
    _t3 := Unassigned;
  end;
end;

procedure tabPages_Click;
var
  _t1: Variant;
  _t2: Variant;
begin
  try
    _t1 := VBLate(VBSelectedTab(frmCommon.tabPages), 'Index', vbCallGet, []);
    _t2 := VBLate(VBSelectedTab(frmCommon.tabPages), 'Caption', vbCallGet, []);
    Note('tab ' + VBConcatText(_t1) + ' ' + VBConcatText(_t2));
  finally
    _t1 := Unassigned;
    _t2 := Unassigned;
  end;
end;

procedure tvwKinds_NodeClick(const Node: Variant);
var
  _t1: Variant;
  _t2: Variant;
begin
  try
    _t1 := VBLate(Node, 'Text', vbCallGet, []);
    _t2 := VBLate(Node, 'Key', vbCallGet, []);
    Note('node ' + VBConcatText(_t1) + ' ' + VBConcatText(_t2));
  finally
    _t1 := Unassigned;
    _t2 := Unassigned;
  end;
end;

procedure cmdOpen_Click;
label
  L_Cancelled;
begin
  Err.Clear;
  try
    frmCommon.dlgFile.FileName := '';
    frmCommon.dlgFile.InitDir := VBAppPath;
    frmCommon.dlgFile.Flags := cdlOFNFileMustExist;
    frmCommon.dlgFile.ShowOpen;
    Note('open ' + frmCommon.dlgFile.FileTitle + ' ' + VBCStr(frmCommon.dlgFile.FilterIndex));
    VBLate(VBPanels(frmCommon.sbrInfo, SmallInt(1)), 'Text', vbCallLet, [frmCommon.dlgFile.FileTitle]);
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        Note('open cancelled ' + VBCStr(Err.Number) + ' ' + VBCStr(Err.Number = cdlCancel));
      finally
        Err.Clear;
      end;
    end;
  end;
end;

procedure Form_Unload(Cancel: SmallInt);
begin
  Note('bye');
end;


procedure TfrmCommon.FormCreate(Sender: TObject);
begin
  frmCommon := Self;
  Form_Load;
end;

procedure TfrmCommon.sldLevelChange(Sender: TObject);
begin
  sldLevel_Change;
end;

procedure TfrmCommon.tbrMainButtonClick(Sender: TObject);
var
  P1: Variant;
begin
  P1 := VBToolButtonOf(Sender);
  tbrMain_ButtonClick(P1);
end;

procedure TfrmCommon.updCountClick(Sender: TObject; Button: TUDBtnType);
begin
  updCount_Change;
end;

procedure TfrmCommon.dirTreePathChange(Sender: TObject);
begin
  dirTree_Change;
end;

procedure TfrmCommon.tabBookChange(Sender: TObject);
var
  P1: SmallInt;
begin
  P1 := VBPreviousTab(Sender);
  tabBook_Click(P1);
end;

procedure TfrmCommon.lvwFilesColumnClick(Sender: TObject; Column: TListColumn);
var
  P1: Variant;
begin
  P1 := VBColumnHeaderOf(Column);
  lvwFiles_ColumnClick(P1);
end;

procedure TfrmCommon.tabPagesChange(Sender: TObject);
begin
  tabPages_Click;
end;

procedure TfrmCommon.tvwKindsSelectionChanged(Sender: TObject);
var
  P1: Variant;
begin
  P1 := VBTreeNodeOf(Sender);
  tvwKinds_NodeClick(P1);
end;

procedure TfrmCommon.cmdOpenClick(Sender: TObject);
begin
  cmdOpen_Click;
end;

procedure TfrmCommon.FormClose(Sender: TObject; var CloseAction: TCloseAction);
var
  P1: SmallInt;
begin
  P1 := 0;
  Form_Unload(P1);
  if P1 <> 0 then CloseAction := caNone;
end;

function frmCommon__Form: TfrmCommon;
begin
  if frmCommon = nil then
    Application.CreateForm(TfrmCommon, frmCommon);
  Result := frmCommon;
end;

end.
