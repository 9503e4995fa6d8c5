# One row of the records screen's gaps list: the gap's name and how often.
object RecordsGapRow
  component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,56
  component CMenuRecordsItemGap GapText=@Name TimesText=@Times
  object Name
    component RectTransform anchorMin=0,0 anchorMax=0.75,1 sizeDelta=-16,0
    component UiText text="" fontSize=24 font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
  object Times
    component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=-16,0
    component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFE066FF alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
