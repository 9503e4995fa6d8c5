# The footer bar along the bottom of the perk upsell and the crate pages:
# the OK button (labelled OK before a run's statistics, GO on the perk
# upsell) on the right and the upsell's respin panel on the left.
object Footer active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuFooter
    okButton=@Bar/Ok
    okButtonOkText=@Bar/Ok/OkText
    okButtonGoText=@Bar/Ok/GoText
    upsellPanel=@Bar/Respin
    upsellRespinCost=@Bar/Respin/Cost
  object Bar
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 sizeDelta=0,112
    component UiImage color=#1B2430E6 raycastTarget=false plain=backdrop
    object Ok
      component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-24,0 sizeDelta=260,88
      component UiImage sprite=UI/button color=#4DE64DFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object OkText active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/OK" fontSize=40 minFontSize=26 font=DejaVuSans-Bold color=#101418FF
      object GoText active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/GO" fontSize=40 minFontSize=26 font=DejaVuSans-Bold color=#101418FF
    object Respin active=false
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=24,0 sizeDelta=300,88
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=0.6,1 sizeDelta=0,0
        component UiText text="@Menus/Respin" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#101418FF
      object Cost
        component RectTransform anchorMin=0.6,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="" fontSize=30 font=DejaVuSans-Bold color=#101418FF
